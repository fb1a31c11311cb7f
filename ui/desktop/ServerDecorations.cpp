// SPDX-License-Identifier: MIT
#include "ui/desktop/ServerDecorations.h"

#include "ui/Features.h"

#if KELVARO_WAYLAND_CLIENT
#include <cstdint>
#include <memory>
#include <string_view>
#include <wayland-client.h>
#endif

namespace kelvaro {

#if KELVARO_WAYLAND_CLIENT

namespace {

// The registry lists every global the compositor offers in answer to one round trip.
void announced(void* offered, wl_registry* /*registry*/, std::uint32_t /*name*/, const char* interface,
               std::uint32_t /*version*/)
{
    // Compares the text, not the pointers. The flag is only ever set, so globals announced after
    // the match leave it true.
    if (std::string_view(interface) == "zxdg_decoration_manager_v1")
        *static_cast<bool*>(offered) = true;
}

// Nothing to do here, but libwayland aborts on an event whose listener entry is null.
void removed(void* /*offered*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener RegistryListener{announced, removed};

} // namespace

bool CompositorDecoratesWindows()
{
    // Declared before the registry so that it is destroyed after it: the registry's proxy must go
    // while the connection still exists.
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                                &wl_display_disconnect);
    if (!display)
        return false;
    const std::unique_ptr<wl_registry, decltype(&wl_registry_destroy)> registry(
        wl_display_get_registry(display.get()), &wl_registry_destroy);
    bool offered = false;
    if (!registry || wl_registry_add_listener(registry.get(), &RegistryListener, &offered) != 0)
        return false;
    // The round trip runs announced() through the listener added above, so offered is read only
    // after it; -1 means the connection failed.
    return wl_display_roundtrip(display.get()) >= 0 && offered;
}

#else

bool CompositorDecoratesWindows()
{
    return false;
}

#endif

} // namespace kelvaro
