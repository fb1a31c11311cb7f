// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace bench {

// One figure measured in alternating runs: Kelvaro's i-th run paired with the
// baseline's i-th run, taken right after it.
struct Paired
{
    std::vector<double> kelvaro;
    std::vector<double> baseline;

    double kelvaroMedian() const;
    double baselineMedian() const;
    // The ratio of the medians; the noise shows in the spread of the pairs' ratios.
    double ratio() const;
    double lowestPairRatio() const;
    double highestPairRatio() const;
};

double median(std::vector<double> values);

// "start 41.2ms/38.0ms=1.08 [1.01-1.12]"
std::string describe(const std::string& name, const Paired& figure, const std::string& unit, int decimals);

} // namespace bench
