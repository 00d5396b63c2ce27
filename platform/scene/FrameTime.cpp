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

PerRun<Times> times;

} // namespace

float FrameTime::Delta() {
    return times->delta;
}

float FrameTime::Now() {
    return static_cast<float>(times->now);
}

double FrameTime::Monotonic() {
    return times->monotonic;
}

int64_t FrameTime::Count() {
    return times->count;
}

void FrameTime::Advance(double seconds) {
    times->delta = static_cast<float>(std::min<double>(seconds, LongestDelta));
    times->now += times->delta;
    times->monotonic += seconds;
    ++times->count;
}

} // namespace Velmor
