// SPDX-License-Identifier: MIT
#include "Summary.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

// Reduces paired runs to medians and ratios and formats them as one line. The medians are taken
// over each side on its own, while pairRatios divides run i by run i to show the spread. Empty
// input throws instead of yielding a number.
std::vector<double> pairRatios(const Paired& figure)
{
    std::vector<double> ratios;
    // Stops at the shorter list, so an unpaired last run counts in its median but in no pair
    // ratio.
    for (std::size_t i = 0; i < figure.kelvaro.size() && i < figure.baseline.size(); ++i)
        ratios.push_back(figure.kelvaro[i] / figure.baseline[i]);
    if (ratios.empty())
        throw std::logic_error("no runs to compare");
    return ratios;
}

} // namespace

double median(std::vector<double> values)
{
    if (values.empty())
        throw std::logic_error("median of nothing");
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: 1, 2, 3, 10 gives 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Paired::kelvaroMedian() const
{
    return median(kelvaro);
}

double Paired::baselineMedian() const
{
    return median(baseline);
}

double Paired::ratio() const
{
    // Runs of 10, 20, 30 against 10, 10, 20 give 20/10 = 2, with pair ratios from 1 to 2.
    return kelvaroMedian() / baselineMedian();
}

double Paired::lowestPairRatio() const
{
    const auto ratios = pairRatios(*this);
    return *std::min_element(ratios.begin(), ratios.end());
}

double Paired::highestPairRatio() const
{
    const auto ratios = pairRatios(*this);
    return *std::max_element(ratios.begin(), ratios.end());
}

std::string describe(const std::string& name, const Paired& figure, const std::string& unit, int decimals)
{
    // snprintf cuts a line longer than 159 characters.
    char text[160];
    std::snprintf(text, sizeof text, "%s %.*f%s/%.*f%s=%.2f [%.2f-%.2f]", name.c_str(), decimals,
                  figure.kelvaroMedian(), unit.c_str(), decimals, figure.baselineMedian(), unit.c_str(),
                  figure.ratio(), figure.lowestPairRatio(), figure.highestPairRatio());
    return text;
}

} // namespace bench
