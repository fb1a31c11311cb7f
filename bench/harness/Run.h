// SPDX-License-Identifier: MIT
#pragma once

#include "XScreen.h"

#include <string>
#include <vector>

namespace bench {

// What every run shares.
struct Setup
{
    std::string xvfb;
    std::string xdotool;
    int logFd = 2;
    std::vector<std::string> environment; // besides DISPLAY and the Qt platform
    Point probe;                          // a chart pixel, in client coordinates
    Rgb probeColour;                      // the chart's colour there
};

struct Program
{
    std::string path;
    bool needsEntries = false; // Kelvaro shows its balloon only for a valid entry
};

struct Figures
{
    double mappedMs = 0; // shown by progress only: start-up split into before and after the map
    double startMs = 0;
    double startCpuMs = 0; // the program's CPU time until painted: what a busy machine cannot stretch
    double residentMiB = 0;
    double programCpuMs = 0;
    double serverCpuMs = 0;
    double exactCpuMs = 0; // program and server together, from the threads' schedstat: no 10 ms steps
};

// One run on a fresh X server: start until painted, resident memory 3 s in,
// then CPU time of the program and the server over 10 s of a bouncing balloon.
// With `startOnly` the run ends once the window is painted.
Figures measure(const Setup& setup, const Program& program, bool startOnly = false);

} // namespace bench
