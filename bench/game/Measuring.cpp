/*
 * Times work by reading a clock before and after it, and sums up and prints the samples.
 */
#include "bench/game/Measuring.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace Velmor {
namespace {

double MillisecondsOn(clockid_t clock, const std::function<void()>& work) {
    timespec start{};
    timespec end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    // The nanosecond part may be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

void PrintFigure(std::string_view name, double value, std::string_view unit) {
    // Prints 3 as 3, 2.5 as 2.50 and 123.4 as 123.
    fmt::print("{} {:.{}f} {}\n", name, value, value == std::floor(value) || value >= 100 ? 0 : 2, unit);
    std::fflush(stdout);
}

double WallMilliseconds(const std::function<void()>& work) {
    return MillisecondsOn(CLOCK_MONOTONIC, work);
}

double CpuMilliseconds(const std::function<void()>& work) {
    return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID, work);
}

double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    // Rounds the rank up: the median of 60 samples is the 30th. With no samples the index wraps
    // round and at() throws.
    return samples.at((samples.size() * percent + 99) / 100 - 1);
}

} // namespace Velmor
