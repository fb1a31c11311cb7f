// SPDX-License-Identifier: MIT
#pragma once

#include "Child.h"

#include <memory>
#include <string>

namespace bench {

// A fresh Xvfb on a free display, black until something draws, for one run.
class XServer
{
  public:
    XServer(const std::string& xvfb, int logFd);

    const std::string& display() const { return display_; }
    pid_t pid() const { return process_->pid(); }

  private:
    std::unique_ptr<Child> process_;
    std::string display_;
};

} // namespace bench
