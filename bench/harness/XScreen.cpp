// SPDX-License-Identifier: MIT
#include "XScreen.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <thread>

namespace bench {

namespace {

// Watches an X display over its own xcb connection: it waits for a window of a given width to be
// mapped, locates its client area and reads pixels off the root window. The constructor subscribes
// to map events, so the object must exist before the watched program shows its window. Both waits
// throw once their deadline has passed.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Takes over a malloc'ed xcb result; null stays null and tests false.
template <typename T> Reply<T> reply(T* raw)
{
    return Reply<T>(raw, &std::free);
}

int millisecondsLeft(Clock::time_point deadline)
{
    // Never negative, because poll would take that as waiting without limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

} // namespace

XScreen::XScreen(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr))
{
    if (xcb_connection_has_error(connection_)) {
        // xcb_connect returns an object even on failure, and the destructor does not run when the
        // constructor throws, so it is released here.
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to X display " + display);
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    // xcb buffers requests; without the flush the subscription could reach the server too late.
    xcb_flush(connection_);
}

XScreen::~XScreen()
{
    xcb_disconnect(connection_);
}

xcb_window_t XScreen::waitForMap(int width, Clock::time_point deadline)
{
    const pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    for (;;) {
        // Empties xcb's own queue before polling: waiting for a geometry reply may already have
        // read events off the socket, and poll would not see those.
        while (auto event = reply(xcb_poll_for_event(connection_))) {
            // The top bit only marks events sent by another client.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
            auto geometry =
                reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
            if (geometry && geometry->width == width)
                return window;
        }
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("lost the X server");
        const int left = millisecondsLeft(deadline);
        if (left == 0)
            throw std::runtime_error("no window was mapped");
        pollfd ready = fd;
        ::poll(&ready, 1, left);
    }
}

Point XScreen::clientOrigin(xcb_window_t window, int clientHeight)
{
    auto geometry =
        reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    auto position = reply(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!geometry || !position)
        throw std::runtime_error("the window vanished");
    // The client area is taken as the window's bottom part: a window 551 high at y 100 with a
    // client height of 531 gives y 120.
    return {position->dst_x, position->dst_y + geometry->height - clientHeight};
}

Rgb XScreen::pixel(Point screen)
{
    auto image = reply(xcb_get_image_reply(connection_,
                                           xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                                                         int16_t(screen.x), int16_t(screen.y), 1, 1, ~0u),
                                           nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        throw std::runtime_error("cannot read the screen");
    // A 24-bit screen keeps one pixel in 32 bits, 0x00RRGGBB in the server's (little-endian) order.
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(image.get()), sizeof value);
    // 0x00F89314 becomes 248, 147, 20.
    return {int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff)};
}

void XScreen::waitForColour(Point screen, Rgb colour, Clock::time_point deadline)
{
    // The colour is tested before the deadline, so a pixel that already matches succeeds even when
    // time is up.
    while (pixel(screen) != colour) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the window was never painted");
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

} // namespace bench
