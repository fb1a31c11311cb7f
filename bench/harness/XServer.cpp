// SPDX-License-Identifier: MIT
#include "XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace bench {

namespace {

constexpr int DisplayFd = 3;

// Reads the display number Xvfb writes once it accepts clients.
std::string readDisplayNumber(int fd)
{
    std::string number;
    char c = 0;
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, 20000) > 0 && ::read(fd, &c, 1) == 1 && c != '\n')
        number += c;
    if (c != '\n' || number.empty())
        throw std::runtime_error("Xvfb did not start");
    return number;
}

} // namespace

XServer::XServer(const std::string& xvfb, int logFd)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    // Out of the way of the number the child sees it under.
    const int writeEnd = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
    ::close(ends[1]);
    try {
        // -br: unpainted windows stay black, so a painted pixel is told apart.
        process_ = std::make_unique<Child>(
            std::vector<std::string>{xvfb, "-displayfd", std::to_string(DisplayFd), "-screen", "0",
                                     "1024x768x24", "-nolisten", "tcp", "-br"},
            std::vector<std::string>{},
            std::vector<std::pair<int, int>>{{logFd, 1}, {logFd, 2}, {writeEnd, DisplayFd}});
        ::close(writeEnd);
        display_ = readDisplayNumber(ends[0]);
        display_.insert(display_.begin(), ':');
    } catch (...) {
        ::close(ends[0]);
        throw;
    }
    ::close(ends[0]);
}

} // namespace bench
