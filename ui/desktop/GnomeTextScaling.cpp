// SPDX-License-Identifier: MIT
// No Qt here: GIO's headers name struct members "signals", which Qt's keywords would rewrite.
#include "ui/desktop/GnomeTextScaling.h"

#ifdef KELVARO_GIO
#include <gio/gio.h>
#include <memory>
#endif

namespace kelvaro {

double GnomeTextScalingFactor()
{
#ifdef KELVARO_GIO
    constexpr const char* Schema = "org.gnome.desktop.interface";
    constexpr const char* Key = "text-scaling-factor";
    // Looked up first: g_settings_new() aborts the program for a schema that is not installed.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return 1;
    const std::unique_ptr<GSettingsSchema, decltype(&g_settings_schema_unref)> schema(
        g_settings_schema_source_lookup(source, Schema, TRUE), &g_settings_schema_unref);
    if (!schema || !g_settings_schema_has_key(schema.get(), Key))
        return 1;
    const std::unique_ptr<GSettings, decltype(&g_object_unref)> settings(
        g_settings_new_full(schema.get(), nullptr, nullptr), &g_object_unref);
    return g_settings_get_double(settings.get(), Key);
#else
    return 1;
#endif
}

} // namespace kelvaro
