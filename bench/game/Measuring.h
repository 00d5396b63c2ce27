#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Velmor {

/// Prints a line of the report.
void PrintFigure(std::string_view name, double value, std::string_view unit);

/// By the clock on the wall, for work that other threads share in.
double WallMilliseconds(const std::function<void()>& work);
/// Only while this thread runs, so that a busy machine hardly changes it.
double CpuMilliseconds(const std::function<void()>& work);

/// The least sample that that percentage of them does not exceed.
double Percentile(std::vector<double> samples, int percent);
inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 50);
}

} // namespace Velmor
