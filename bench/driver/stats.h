// Medians and quantiles of the samples of a noisy machine, and their cells in a table.
#pragma once

#include <string>
#include <vector>

namespace xbench {

// The q-quantile (0 to 1) by linear interpolation; NaN for no samples.
double quantile(std::vector<double> samples, double q);
inline double median(std::vector<double> samples) { return quantile(std::move(samples), 0.5); }

// "12.3" for 0.0123 s; "–" for NaN.
std::string milliseconds(double seconds);
// "31.2" for 31 949 kB; "–" for NaN.
std::string mebibytes(double kilobytes);
// "1.05"; "–" for NaN.
std::string ratio(double r);
// "0.98–1.10": the middle half of the per-round ratios.
std::string middleHalf(const std::vector<double>& ratios);

}  // namespace xbench
