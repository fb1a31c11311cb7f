// SPDX-License-Identifier: MIT
// What no general tool sees: the moment a window's pixel shows a colour.
//   kelvaro_pixel_wait X,Y R,G,B [seconds]
// Polls the X server of $DISPLAY until a window of Kelvaro's size shows the
// colour at client pixel (X, Y), then prints the client area's top-left corner
// on the screen as "X Y". Fails after the given seconds (30). Started next to
// the program it watches, it times the first paint.
#include "bench/probe/XScreen.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

using namespace bench;

constexpr int ClientWidth = 715, ClientHeight = 531;

void waitFor(Point at, Rgb colour, Clock::time_point deadline)
{
    XScreen screen;
    std::optional<Point> client;
    while (!client || screen.pixel(*client + at) != colour) {
        if (Clock::now() > deadline)
            throw std::runtime_error(client ? "the pixel never showed the colour" : "no window was shown");
        if (!client)
            if (const auto window = screen.findWindow(ClientWidth))
                client = screen.clientOrigin(*window, ClientHeight);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::printf("%d %d\n", client->x, client->y);
}

} // namespace

int main(int argc, char* argv[])
{
    Point at;
    Rgb colour;
    if (argc < 3 || argc > 4 || std::sscanf(argv[1], "%d,%d", &at.x, &at.y) != 2 ||
        std::sscanf(argv[2], "%d,%d,%d", &colour.r, &colour.g, &colour.b) != 3) {
        std::fprintf(stderr, "usage: kelvaro_pixel_wait X,Y R,G,B [seconds]\n");
        return 2;
    }
    const int seconds = argc == 4 ? std::atoi(argv[3]) : 30;
    try {
        waitFor(at, colour, Clock::now() + std::chrono::seconds(seconds));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvaro_pixel_wait: %s\n", error.what());
        return 1;
    }
    return 0;
}
