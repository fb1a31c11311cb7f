// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace bench {

// A process this harness started. Going out of scope stops it (SIGTERM, then
// SIGKILL) and reaps it; nothing else is ever signalled.
class Child
{
  public:
    // `fds` maps descriptors of this process onto descriptor numbers of the child.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
          const std::vector<std::pair<int, int>>& fds);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for the child to end; its exit code, or -1 after a signal.
    int wait();

  private:
    pid_t pid_ = -1;
};

// Resident memory of a process, from /proc/<pid>/status.
long residentKiB(pid_t pid);
// User plus system CPU time of a process, all its threads, from /proc/<pid>/stat
// (whole clock ticks, 10 ms apart).
double cpuMs(pid_t pid);
// CPU time of a process's live threads to the nanosecond, from their schedstat.
double threadsCpuMs(pid_t pid);

} // namespace bench
