/*
 * Quantiles are read from a sorted copy of the samples, and NaN for an empty set travels through
 * the cell formatters to format(), which prints it as a dash.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace xbench {

namespace {

std::string format(const char* pattern, double value) {
    if (std::isnan(value)) return "–";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace

double quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::sort(samples.begin(), samples.end());
    // For the four samples 1, 2, 3, 4 and q 0.25, this is 0.75, so the result is 1.75. At q 1 the
    // upper neighbour is capped at the last sample.
    const double at = q * static_cast<double>(samples.size() - 1);
    const auto below = static_cast<size_t>(std::floor(at));
    const size_t above = std::min(below + 1, samples.size() - 1);
    return samples[below] + (samples[above] - samples[below]) * (at - static_cast<double>(below));
}

std::string milliseconds(double seconds) {
    return format(seconds < 0.01 ? "%.2f" : "%.1f", seconds * 1000);
}

std::string mebibytes(double kilobytes) { return format("%.1f", kilobytes / 1024); }

std::string ratio(double r) { return format("%.2f", r); }

std::string middleHalf(const std::vector<double>& ratios) {
    if (ratios.empty()) return "–";
    return ratio(quantile(ratios, 0.25)) + "–" + ratio(quantile(ratios, 0.75));
}

}  // namespace xbench
