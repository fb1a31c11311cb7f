// SPDX-License-Identifier: MIT
// When the desktop's text size turns into the window's scale: only where Qt
// will start on Wayland (elsewhere Xft.dpi already carries it), and only for
// larger text.
#include "ui/desktop/TextScaling.h"

#include <QByteArray>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Feeds tables of cases to QtPlatformToTry and WindowScaleForText and compares the answers
// exactly. The platform cases work through the process's environment as well as argv, so each sets
// or clears all three variables before the call and inherits none from the case before. A failure
// prints the case's name or factor.
struct PlatformCase {
    const char* name;
    const char* argument; // after -platform; nullptr for none
    const char* qpaPlatform;
    const char* waylandDisplay;
    const char* sessionType;
    // Empty when no platform is named and nothing points to Wayland, as with session type x11
    // alone.
    const char* expected;
};

void SetOrUnset(const char* variable, const char* value)
{
    if (value != nullptr)
        qputenv(variable, value);
    else
        qunsetenv(variable);
}

TEST(TextScaling, platformIsChosenAsQtChoosesIt)
{
    // The argument wins, then the first entry of QT_QPA_PLATFORM, then either Wayland variable:
    // "xcb;wayland" gives xcb even with WAYLAND_DISPLAY set.
    const PlatformCase cases[] = {
        {"Wayland session", nullptr, nullptr, "wayland-0", "wayland", "wayland"},
        {"Wayland socket alone", nullptr, nullptr, "wayland-0", nullptr, "wayland"},
        {"session type alone", nullptr, nullptr, nullptr, "wayland", "wayland"},
        {"X11 session", nullptr, nullptr, nullptr, "x11", ""},
        {"XWayland asked for", nullptr, "xcb", "wayland-0", "wayland", "xcb"},
        {"a list, Wayland first", nullptr, "wayland;xcb", nullptr, nullptr, "wayland"},
        {"a list, X11 first", nullptr, "xcb;wayland", "wayland-0", nullptr, "xcb"},
        {"argument over variable", "xcb", "wayland", "wayland-0", nullptr, "xcb"},
        {"argument in an X11 session", "wayland-egl", nullptr, nullptr, "x11", "wayland-egl"},
    };
    for (const PlatformCase& c : cases) {
        SetOrUnset("QT_QPA_PLATFORM", c.qpaPlatform);
        SetOrUnset("WAYLAND_DISPLAY", c.waylandDisplay);
        SetOrUnset("XDG_SESSION_TYPE", c.sessionType);
        // argc is 1 for a case without an argument and 3 with one.
        std::vector<char*> argv{const_cast<char*>("kelvaro")};
        if (c.argument != nullptr) {
            argv.push_back(const_cast<char*>("-platform"));
            argv.push_back(const_cast<char*>(c.argument));
        }
        EXPECT_EQ(kelvaro::QtPlatformToTry(static_cast<int>(argv.size()), argv.data()), QByteArray(c.expected))
            << c.name;
    }
}

TEST(TextScaling, onlyLargerTextScalesTheWindow)
{
    // Factors of 1 or less and NaN give no scale; 1.25 passes through unchanged, and 3.5 is capped
    // at 3.
    const struct {
        double factor;
        std::optional<double> scale;
    } cases[] = {{1, std::nullopt}, {0.8, std::nullopt}, {1.25, 1.25}, {2, 2}, {3.5, 3}, {std::nan(""), std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(kelvaro::WindowScaleForText(c.factor), c.scale) << c.factor;
}

} // namespace
