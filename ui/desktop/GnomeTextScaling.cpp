// SPDX-License-Identifier: MIT
// No Qt here: GIO's headers name struct members "signals", which Qt's keywords would rewrite.
#include "ui/desktop/GnomeTextScaling.h"

#include "ui/Features.h"

#if KELVARO_GIO
#include <dlfcn.h>
#include <gio/gio.h>
#endif

namespace kelvaro {

#if KELVARO_GIO

namespace {

// GIO is opened only when the factor is asked for, in a Wayland session:
// linked, it would cost every start its loading, about a megabyte of memory
// under X11, where it goes unused. Qt's own libraries bring it to the system.
#define KELVARO_GIO_FUNCTION(name) const auto name = reinterpret_cast<decltype(&::name)>(dlsym(gio, #name))

double ReadFactor(void* gio)
{
    KELVARO_GIO_FUNCTION(g_settings_schema_source_get_default);
    KELVARO_GIO_FUNCTION(g_settings_schema_source_lookup);
    KELVARO_GIO_FUNCTION(g_settings_schema_has_key);
    KELVARO_GIO_FUNCTION(g_settings_schema_unref);
    KELVARO_GIO_FUNCTION(g_settings_new_full);
    KELVARO_GIO_FUNCTION(g_settings_get_double);
    KELVARO_GIO_FUNCTION(g_object_unref);
    if (!g_settings_schema_source_get_default || !g_settings_schema_source_lookup || !g_settings_schema_has_key ||
        !g_settings_schema_unref || !g_settings_new_full || !g_settings_get_double || !g_object_unref)
        return 1;
    constexpr const char* Schema = "org.gnome.desktop.interface";
    constexpr const char* Key = "text-scaling-factor";
    // Looked up first: g_settings_new() aborts the program for a schema that is not installed.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, Schema, TRUE) : nullptr;
    if (schema == nullptr)
        return 1;
    double factor = 1;
    if (g_settings_schema_has_key(schema, Key)) {
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        factor = g_settings_get_double(settings, Key);
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return factor;
}

#undef KELVARO_GIO_FUNCTION

} // namespace

double GnomeTextScalingFactor()
{
    // Never closed: GObject's types cannot be unloaded.
    void* gio = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    return gio ? ReadFactor(gio) : 1;
}

#else

double GnomeTextScalingFactor()
{
    return 1;
}

#endif

} // namespace kelvaro
