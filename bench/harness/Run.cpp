// SPDX-License-Identifier: MIT
#include "Run.h"

#include "Child.h"
#include "XServer.h"

#include <sstream>
#include <stdexcept>
#include <thread>

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr int ClientWidth = 715, ClientHeight = 531;
constexpr auto ResidentAt = 3s;
constexpr auto BalloonWait = 1500ms;
constexpr auto CpuWindow = 10s;
constexpr auto Patience = 30s;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        result.push_back(word);
    return result;
}

// The metric tab, then age, weight and height typed as a person would. The age
// box is clicked: right after the click on the tab no control has the focus,
// and two Tabs do not reach it.
void typeEntries(const Setup& setup, const std::vector<std::string>& environment, xcb_window_t window,
                 Point client)
{
    const Point tab = client + Point{20 + 150, 55 + 10};
    const Point age = client + Point{20 + 2 + 16 + 60, 55 + 24 + 72 + 10};
    auto xdotool = [&](const std::string& commands) {
        std::vector<std::string> arguments = words(commands);
        arguments.insert(arguments.begin(), setup.xdotool);
        Child child(arguments, environment, {{setup.logFd, 1}, {setup.logFd, 2}});
        if (child.wait() != 0)
            throw std::runtime_error("xdotool failed: " + commands);
    };
    auto at = [](Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    // Keys go through XTEST only while xdotool has no window in hand, so the
    // focus is set on its own. "type" takes every later word as text, so it
    // ends each call.
    xdotool("windowfocus --sync " + std::to_string(window));
    xdotool("mousemove --sync " + at(tab) + " click 1 sleep 0.2 mousemove --sync " + at(age) +
            " click 1 sleep 0.2 type --delay 50 30");
    xdotool("key Tab type --delay 50 70");
    xdotool("key Tab type --delay 50 175");
}

// The balloon's tail tip sits one pixel right of the anchor (402, 210), a pixel up or down with the bounce.
bool balloonShown(XScreen& screen, Point client)
{
    for (int dy = -1; dy <= 1; ++dy) {
        const Rgb tip = screen.pixel(client + Point{403, 210 + dy});
        if (tip.r < 140 && tip.g < 140 && tip.b < 140)
            return true;
    }
    return false;
}

} // namespace

Figures measure(const Setup& setup, const Program& program, bool startOnly)
{
    XServer server(setup.xvfb, setup.logFd);
    XScreen screen(server.display());
    std::vector<std::string> environment = setup.environment;
    environment.push_back("DISPLAY=" + server.display());
    environment.push_back("QT_QPA_PLATFORM=xcb");

    Figures figures;
    const auto start = Clock::now();
    Child child({program.path}, environment, {{setup.logFd, 1}, {setup.logFd, 2}});
    const xcb_window_t window = screen.waitForMap(ClientWidth, start + Patience);
    figures.mappedMs = millisecondsSince(start);
    const Point client = screen.clientOrigin(window, ClientHeight);
    screen.waitForColour(client + setup.probe, setup.probeColour, start + Patience);
    figures.startMs = millisecondsSince(start);
    figures.startCpuMs = threadsCpuMs(child.pid());
    if (startOnly)
        return figures;

    std::this_thread::sleep_until(start + ResidentAt);
    figures.residentMiB = double(residentKiB(child.pid())) / 1024.0;

    if (program.needsEntries)
        typeEntries(setup, environment, window, client);
    std::this_thread::sleep_for(BalloonWait);
    if (!balloonShown(screen, client))
        throw std::runtime_error(program.path + " shows no balloon");

    const double programBefore = cpuMs(child.pid()), serverBefore = cpuMs(server.pid());
    const double exactBefore = threadsCpuMs(child.pid()) + threadsCpuMs(server.pid());
    std::this_thread::sleep_for(CpuWindow);
    figures.programCpuMs = cpuMs(child.pid()) - programBefore;
    figures.serverCpuMs = cpuMs(server.pid()) - serverBefore;
    figures.exactCpuMs = threadsCpuMs(child.pid()) + threadsCpuMs(server.pid()) - exactBefore;
    return figures;
}

} // namespace bench
