// SPDX-License-Identifier: MIT
#include "Child.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {

// Starts a process, stops and reaps it, and reads memory and CPU figures for a pid from /proc.
// pid_ is positive while a child is still to be reaped and -1 otherwise, which tells wait and the
// destructor whether there is anything left to do. The readers work on any pid, not just a
// Child's, and throw when the process cannot be found.
std::vector<char*> pointers(const std::vector<std::string>& strings)
{
    std::vector<char*> result;
    // The pointers borrow from strings, which must outlive the result. The closing null marks the
    // end of the array for posix_spawn.
    for (const std::string& s : strings)
        result.push_back(const_cast<char*>(s.c_str()));
    result.push_back(nullptr);
    return result;
}

} // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::vector<std::pair<int, int>>& fds)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These run in the child, in the order given, before the program is loaded.
    for (const auto& [from, to] : fds)
        posix_spawn_file_actions_adddup2(&actions, from, to);
    const std::vector<char*> args = pointers(argv);
    const std::vector<char*> env = pointers(environment);
    // Takes argv[0] as a path without searching PATH, so argv must not be empty. Failure comes
    // back as the return value, not through errno.
    const int error = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + argv[0]);
    }
}

Child::~Child()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    // Gives the child up to about 3 s, 300 checks 10 ms apart, to end on SIGTERM.
    for (int i = 0; i < 300; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

int Child::wait()
{
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_)
        return -1;
    // The kernel may reuse a reaped pid, so forgetting it keeps the destructor from signalling a
    // stranger.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    throw std::runtime_error("no VmRSS for process " + std::to_string(pid));
}

double cpuMs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces and parentheses: fields are counted from its closing one.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        throw std::runtime_error("no stat for process " + std::to_string(pid));
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    long long utime = 0, stime = 0;
    // The text after the parenthesis starts at field 3, the state; user time is field 14 and
    // system time field 15, both in clock ticks. At 100 ticks per second, 7 ticks make 70 ms.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14)
            utime = std::stoll(field);
        else if (index == 15)
            stime = std::stoll(field);
    }
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double threadsCpuMs(pid_t pid)
{
    long long nanoseconds = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        // The first number is the time spent on a CPU in nanoseconds. A thread that ended since
        // the listing yields none and adds nothing.
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    if (error)
        throw std::runtime_error("no threads for process " + std::to_string(pid));
    return double(nanoseconds) / 1e6;
}

} // namespace bench
