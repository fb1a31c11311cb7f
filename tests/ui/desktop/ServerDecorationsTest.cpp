// SPDX-License-Identifier: MIT
// Whether the compositor frames windows, asked of a small compositor of the
// test's own that offers the globals each case lists and nothing else.
#include "ui/desktop/ServerDecorations.h"

#include <atomic>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include <wayland-server.h>

namespace {

// Runs a bare Wayland display on a thread of its own and checks what CompositorDecoratesWindows
// says of it, or of no display at all. The fixture must set XDG_RUNTIME_DIR before a
// FakeCompositor is built, because libwayland puts the socket there; the test passes the socket's
// name on through WAYLAND_DISPLAY. The globals and socket are made before the thread starts, and
// the thread is joined before the display is torn down, so two threads do not use the display at
// once.
class FakeCompositor
{
  public:
    explicit FakeCompositor(const std::vector<const char*>& globals) : display(wl_display_create())
    {
        for (const char* name : globals) {
            // Clients see the name and version in the registry; the request and event tables are
            // empty, as nothing here implements the protocols.
            const wl_interface& interface =
                interfaces.emplace_back(wl_interface{name, 1, 0, nullptr, 0, nullptr});
            // The interface doubles as the user data, so one bind serves all the globals.
            wl_global_create(display, &interface, 1, const_cast<wl_interface*>(&interface), &bind);
        }
        socketName = wl_display_add_socket_auto(display);
        server = std::thread([this] {
            while (!stop) {
                // Waiting at most 10 ms a round lets the loop notice stop even when no client
                // speaks.
                wl_event_loop_dispatch(wl_display_get_event_loop(display), 10);
                // Events stay buffered until flushed; without this a client's roundtrip could wait
                // for good.
                wl_display_flush_clients(display);
            }
        });
    }
    ~FakeCompositor()
    {
        stop = true;
        server.join();
        // wl_display_destroy leaves the clients' resources behind.
        wl_display_destroy_clients(display);
        wl_display_destroy(display);
    }
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    std::string socket() const { return socketName ? socketName : ""; }

  private:
    static void bind(wl_client* client, void* interface, std::uint32_t version, std::uint32_t id)
    {
        wl_resource_create(client, static_cast<const wl_interface*>(interface), static_cast<int>(version),
                           id);
    }

    wl_display* display;
    std::deque<wl_interface> interfaces; // the globals point into it: it must not move them
    // Belongs to the display; null if no socket could be added, which socket() turns into an empty
    // string.
    const char* socketName = nullptr;
    std::atomic<bool> stop = false;
    std::thread server;
};

// Each test its own runtime directory, where the compositor's socket goes.
class ServerDecorationsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // mkdtemp overwrites the XXXXXX in place, so pattern holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-wayland-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        runtimeDir = pattern;
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        // libwayland clients prefer an inherited WAYLAND_SOCKET to WAYLAND_DISPLAY, which would
        // bypass the test's compositor.
        unsetenv("WAYLAND_SOCKET");
    }
    void TearDown() override { std::filesystem::remove_all(runtimeDir); }

    std::filesystem::path runtimeDir;
};

TEST_F(ServerDecorationsTest, FramedWhereTheCompositorOffersXdgDecoration)
{
    struct Case
    {
        const char* compositor;
        std::vector<const char*> globals;
        bool frames;
    };
    const Case cases[] = {
        {"leaves frames to the program, as mutter and weston",
         {"wl_compositor", "wl_shm", "xdg_wm_base"},
         false},
        {"offers xdg-decoration, as KWin",
         {"wl_compositor", "wl_shm", "xdg_wm_base", "zxdg_decoration_manager_v1"},
         true},
        {"offers only KDE's older protocol, which Qt 6 does not use",
         {"wl_compositor", "xdg_wm_base", "org_kde_kwin_server_decoration_manager"},
         false},
    };
    for (const Case& c : cases) {
        const FakeCompositor compositor(c.globals);
        ASSERT_FALSE(compositor.socket().empty());
        setenv("WAYLAND_DISPLAY", compositor.socket().c_str(), 1);
        EXPECT_EQ(kelvaro::CompositorDecoratesWindows(), c.frames) << c.compositor;
    }
}

TEST_F(ServerDecorationsTest, NoCompositorNoFrame)
{
    // A relative name is looked up in XDG_RUNTIME_DIR, here a fresh empty directory, so connecting
    // fails.
    setenv("WAYLAND_DISPLAY", "wayland-nobody", 1);
    EXPECT_FALSE(kelvaro::CompositorDecoratesWindows());
}

} // namespace
