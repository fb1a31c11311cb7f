// SPDX-License-Identifier: MIT
#include "bench/probe/XScreen.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A failed request gives a null reply, which becomes an empty pointer that callers must test.
template <typename T> Reply<T> reply(T* raw)
{
    return Reply<T>(raw, &std::free);
}

} // namespace

XScreen::XScreen() : connection_(xcb_connect(nullptr, nullptr))
{
    // xcb_connect returns an object even on failure, and it must still be disconnected. The
    // destructor does not run when the constructor throws, so that happens here.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to the X display");
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XScreen::~XScreen()
{
    xcb_disconnect(connection_);
}

std::optional<xcb_window_t> XScreen::findWindow(int width)
{
    auto tree = reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        throw std::runtime_error("lost the X server");
    // Points into the tree reply, so it is valid only while tree lives.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto attributes = reply(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
        auto geometry =
            reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, children[i]), nullptr));
        // A window can vanish after the tree was read; its replies are then null and it is
        // skipped, not treated as an error.
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            geometry->width == width)
            return children[i];
    }
    return std::nullopt;
}

Point XScreen::clientOrigin(xcb_window_t window, int clientHeight)
{
    auto geometry =
        reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    auto position = reply(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!geometry || !position)
        throw std::runtime_error("the window vanished");
    // Whatever height exceeds the client area is taken to lie above it: a window at (100, 50), 555
    // high, with a clientHeight of 531 gives (100, 74).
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
    // For example, 0x00F59D92 gives 245, 157, 146.
    return {int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff)};
}

} // namespace bench
