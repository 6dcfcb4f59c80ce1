/*
 * Prints the figures and picks percentiles out of samples.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

namespace zt::bench {

void Report(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // The position is cut down, not interpolated: half of 120 samples gives 59.5, hence index 59.
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

}  // namespace zt::bench
