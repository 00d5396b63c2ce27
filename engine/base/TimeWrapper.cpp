/*
 * Derives the server's time from the device clock and tests moments against it. The three
 * validation checks widen the comparison by a margin, while TimeExpired allows none. They all
 * start from UtcNow, so a change of TimedriftSeconds shifts them together.
 */
#include "engine/base/TimeWrapper.h"

#include "core/time/Clock.h"

namespace Velmor {

DateTime TimeWrapper::UtcNow() {
    // A device that runs 30 seconds ahead has a drift of 30, so 12:00:30 becomes 12:00:00.
    return Clock::Current().UtcNow().AddSeconds(-TimedriftSeconds);
}

int TimeWrapper::GetLocalUtcOffset() {
    return Clock::Current().UtcOffset().Hours();
}

DateTime TimeWrapper::TimeWithThreshold(DateTime time, bool increaseTime, float diffTreshold) {
    return time.AddSeconds(increaseTime ? diffTreshold : -diffTreshold);
}

DateTime TimeWrapper::ServerTimeWithThreshold(bool increaseTime, float timeDiffTreshold) {
    return TimeWithThreshold(UtcNow(), increaseTime, timeDiffTreshold);
}

bool TimeWrapper::ServerValidationTimerCompleted(DateTime time, float diffTreshold) {
    // With a margin of 10, a timer that ends 10 seconds from now already counts as completed, and
    // one that ends in 11 does not.
    return time <= ServerTimeWithThreshold(true, diffTreshold);
}

bool TimeWrapper::ServerValidationTimerExpired(DateTime time, float diffTreshold) {
    return time > ServerTimeWithThreshold(false, diffTreshold);
}

bool TimeWrapper::ServerValidationTimeWithinTreshold(DateTime time, float diffTreshold) {
    return ServerTimeWithThreshold(false, diffTreshold) <= time && ServerValidationTimerCompleted(time, diffTreshold);
}

bool TimeWrapper::TimeExpired(DateTime validatedTime, TimeSpan validDuration) {
    // A span of exactly validDuration has not expired yet.
    return UtcNow() - validatedTime > validDuration;
}

} // namespace Velmor
