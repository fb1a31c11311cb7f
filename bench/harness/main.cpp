// SPDX-License-Identifier: MIT
// Kelvaro against a bare Qt Widgets window of the same shape, in alternating
// runs on the same machine, each on a fresh Xvfb. Progress goes to stderr, the
// one line of figures to stdout.
#include "Child.h"
#include "Run.h"
#include "Summary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace bench;

// The largest ratio to the baseline each figure may reach.
constexpr double StartTarget = 1.15, MemoryTarget = 1.15, CpuTarget = 1.2, PaintTarget = 2.0;

struct Options
{
    // Each pair is one measured run of Kelvaro and one of the baseline, so 5 gives ten measured
    // runs.
    int pairs = 5;
    Point probe{289 + 345, 45 + 255};
    Rgb colour{245, 157, 146};
    // Opened with truncation, so each invocation replaces the log of the last.
    std::string log = "bench.log";
    std::string kelvaro = KELVARO_BINARY; // another build of it, to try a change
};

// Reads the arguments two at a time, flag then value; a repeated flag overwrites the earlier
// value. A malformed --probe or --colour fails its own test, falls through the remaining ones and
// ends in the usage error, as an unknown flag does.
Options parse(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const char* value = argv[i + 1];
        // atoi yields 0 for text that is no number, and max lifts that to 1, so there is at least
        // one sample per program.
        if (flag == "--pairs")
            options.pairs = std::max(1, std::atoi(value));
        else if (flag == "--probe" && std::sscanf(value, "%d,%d", &options.probe.x, &options.probe.y) == 2)
            continue;
        else if (flag == "--colour" &&
                 std::sscanf(value, "%d,%d,%d", &options.colour.r, &options.colour.g, &options.colour.b) == 3)
            continue;
        else if (flag == "--log")
            options.log = value;
        else if (flag == "--kelvaro")
            options.kelvaro = value;
        else
            throw std::runtime_error("usage: kelvaro_bench [--pairs N] [--probe X,Y] [--colour R,G,B] [--log "
                                     "FILE] [--kelvaro PROGRAM]");
    }
    return options;
}

// Builds a NAME=value entry for a child's environment. A variable that is set but empty is passed
// on empty; the fallback serves only one that is unset.
std::string inherited(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return std::string(name) + "=" + (value ? value : fallback);
}

// Mean pixels repainted per animation tick by each window, and the area of the balloon plus the
// row it uncovers. The members stand in the order the paint tool prints them.
struct Paint
{
    double kelvaro = 0, baseline = 0, balloon = 0;
};

// Runs the paint tool to its end and parses the line it prints. The environment is taken by value,
// so the platform setting added here does not reach the programs run on Xvfb.
Paint measurePaint(std::vector<std::string> environment, int logFd)
{
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    std::string output;
    {
        // The pipe takes the tool's stdout and the log its stderr, so messages cannot mix with the
        // figures.
        Child tool({PAINT_BINARY}, environment, {{ends[1], 1}, {logFd, 2}});
        ::close(ends[1]);
        char buffer[256];
        // The end of the output shows only when no write end is left open, which is why the parent
        // closes its own first. Reading before wait() keeps the tool from blocking on a full pipe.
        for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            output.append(buffer, std::size_t(n));
        ::close(ends[0]);
        if (tool.wait() != 0)
            throw std::runtime_error("the repaint counter failed");
    }
    Paint paint;
    // All three figures must be there; the balloon's is printed as an integer, which %lf reads as
    // well.
    if (std::sscanf(output.c_str(), "%lf %lf %lf", &paint.kelvaro, &paint.baseline, &paint.balloon) != 3)
        throw std::runtime_error("the repaint counter said: " + output);
    return paint;
}

void report(const char* who, int run, int runs, const Figures& f)
{
    std::fprintf(stderr,
                 "%s %d/%d: start %.1f ms (mapped at %.1f, %.1f ms CPU), rss %.1f MiB, cpu %.0f ms + X %.0f "
                 "ms (%.1f ms)\n",
                 who, run, runs, f.startMs, f.mappedMs, f.startCpuMs, f.residentMiB, f.programCpuMs,
                 f.serverCpuMs, f.exactCpuMs);
}

// Runs the whole comparison and prints its result. A missed target changes only the verdict text:
// the return value is still 0, and failures leave as exceptions.
int compare(const Options& options)
{
    // Taken before everything else, so the printed seconds include the paint count and the
    // unmeasured runs.
    const auto began = Clock::now();
    // Both programs and their X servers inherit this: other work on a shared machine stretches them less.
    ::setpriority(PRIO_PROCESS, 0, -5);
    const int logFd = ::open(options.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (logFd < 0)
        throw std::runtime_error("cannot write " + options.log);
    // A writable array, because mkdtemp puts the real name in place of the X's; the environment
    // and the removal below both use that name.
    char runtimeDir[] = "/tmp/kelvaro-bench-XXXXXX";
    if (!::mkdtemp(runtimeDir))
        throw std::runtime_error("no temporary directory");

    // The same small environment for both programs.
    Setup setup{XVFB,
                XDOTOOL,
                logFd,
                {inherited("PATH", "/usr/bin:/bin"), inherited("HOME", "/"), "LC_ALL=C.UTF-8",
                 std::string("XDG_RUNTIME_DIR=") + runtimeDir},
                options.probe,
                options.colour};
    const Program kelvaro{options.kelvaro, true}, baseline{BASELINE_BINARY, false};

    std::fprintf(stderr, "counting repainted pixels...\n");
    const Paint paint = measurePaint(setup.environment, logFd);

    // Once each unmeasured, so the first measured run does not pay for a cold disk cache.
    measure(setup, kelvaro, true);
    measure(setup, baseline, true);

    // Each collects one value per program and pair. Only start, resident and cpu can miss a target
    // here; the others are just printed.
    Paired start, startCpu, resident, cpu, programCpu, serverCpu, exactCpu;
    for (int run = 1; run <= options.pairs; ++run) {
        // Switching programs on every run spreads a slow drift in the machine's load over both.
        for (const Program* program : {&kelvaro, &baseline}) {
            const Figures f = measure(setup, *program);
            const bool isKelvaro = program == &kelvaro;
            report(isKelvaro ? "Kelvaro " : "baseline", run, options.pairs, f);
            auto add = [isKelvaro](Paired& figure, double value) {
                (isKelvaro ? figure.kelvaro : figure.baseline).push_back(value);
            };
            add(start, f.startMs);
            add(startCpu, f.startCpuMs);
            add(resident, f.residentMiB);
            // Added per run, before any median is taken. App times 10, 20, 30 with X times 5, 1, 3
            // give totals 15, 21, 33 with median 21, while the separate medians add up to 20 + 3 =
            // 23.
            add(cpu, f.programCpuMs + f.serverCpuMs);
            add(programCpu, f.programCpuMs);
            add(serverCpu, f.serverCpuMs);
            add(exactCpu, f.exactCpuMs);
        }
    }
    ::close(logFd);
    std::filesystem::remove_all(runtimeDir);

    std::vector<std::string> missed;
    // A ratio equal to its target still passes; only a larger one is listed.
    if (start.ratio() > StartTarget)
        missed.push_back("start");
    if (resident.ratio() > MemoryTarget)
        missed.push_back("rss");
    if (cpu.ratio() > CpuTarget)
        missed.push_back("cpu");
    // Measured against the balloon's area, not the baseline's painting: with a balloon of 5000 px,
    // Kelvaro misses above 10000 px.
    if (paint.kelvaro > PaintTarget * paint.balloon)
        missed.push_back("paint");
    std::string verdict = missed.empty() ? "targets met" : "missed:";
    for (const std::string& name : missed)
        verdict += " " + name;

    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    // The strings returned by describe live until printf returns, so their c_str() pointers hold
    // for the call. The run counts leave out the unmeasured runs.
    std::printf(
        "%s (%s) %s %s (app %.0f/%.0f, X %.0f/%.0f; %s) paint %.0fpx/%.0fpx=%.2f (balloon %.0fpx, %.2fx) "
        "| %d+%d runs, %.0fs | %s\n",
        describe("start", start, "ms", 1).c_str(), describe("cpu", startCpu, "ms", 1).c_str(),
        describe("rss", resident, "MiB", 1).c_str(), describe("cpu", cpu, "ms", 0).c_str(),
        programCpu.kelvaroMedian(), programCpu.baselineMedian(), serverCpu.kelvaroMedian(),
        serverCpu.baselineMedian(), describe("exact", exactCpu, "ms", 1).c_str(), paint.kelvaro,
        paint.baseline, paint.kelvaro / paint.baseline, paint.balloon, paint.kelvaro / paint.balloon,
        options.pairs, options.pairs, seconds, verdict.c_str());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Parsing sits inside the try, so a usage error is reported and ends with status 1 like any
    // other failure.
    try {
        return compare(parse(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvaro_bench: %s\n", error.what());
        return 1;
    }
}
