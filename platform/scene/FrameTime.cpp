/*
 * Holds the frame clock in a PerRun, so that each run counts from zero; the values change only in
 * Advance.
 */
#include "platform/scene/FrameTime.h"

#include <algorithm>

#include "platform/scene/PerRun.h"

namespace Velmor {
namespace {

struct Times {
    float delta = 0;
    double now = 0;
    double monotonic = 0;
    int64_t count = 0;
};

PerRun<Times> s_times;

} // namespace

float FrameTime::Delta() {
    return s_times->delta;
}

float FrameTime::Now() {
    return static_cast<float>(s_times->now);
}

double FrameTime::Monotonic() {
    return s_times->monotonic;
}

int64_t FrameTime::Count() {
    return s_times->count;
}

void FrameTime::Advance(double seconds) {
    // After a stall of 2 s, delta is 1/3 and now grows by that same 1/3, while monotonic grows by
    // the full 2.
    s_times->delta = static_cast<float>(std::min<double>(seconds, LongestDelta));
    s_times->now += s_times->delta;
    s_times->monotonic += seconds;
    ++s_times->count;
}

} // namespace Velmor
