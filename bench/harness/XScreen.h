// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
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

// The harness's own connection to the X server: sees top-level windows being
// mapped and reads single pixels of the screen, one round trip each.
class XScreen
{
  public:
    explicit XScreen(const std::string& display);
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // Waits for a top-level window of this width to be mapped.
    xcb_window_t waitForMap(int width, Clock::time_point deadline);
    // The top-left corner of a window's area `clientHeight` pixels high at its bottom.
    Point clientOrigin(xcb_window_t window, int clientHeight);
    Rgb pixel(Point screen);
    // Polls the pixel until it shows the colour.
    void waitForColour(Point screen, Rgb colour, Clock::time_point deadline);

  private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

} // namespace bench
