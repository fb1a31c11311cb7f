// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <xcb/xcb.h>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Point
{
    int x = 0;
    int y = 0;
};

inline Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

struct Rgb
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A connection to the X server of $DISPLAY that finds top-level windows and
// reads single pixels of the screen, one round trip each.
class XScreen
{
  public:
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // A viewable top-level window of this width, if there is one yet.
    std::optional<xcb_window_t> findWindow(int width);
    // The top-left corner of a window's area `clientHeight` pixels high at its bottom.
    Point clientOrigin(xcb_window_t window, int clientHeight);
    Rgb pixel(Point screen);

  private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

} // namespace bench
