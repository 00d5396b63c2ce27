#pragma once

#include "core/time/DateTime.h"

namespace Velmor {

/// The game's clock: the device's UTC time, corrected by the drift that was measured against the server.
class TimeWrapper {
public:
    /// How early a request may arrive at the server and still count.
    static constexpr float AllowedTimeDriftThresholdSeconds = 10;
    /// Marks a time that is unset. It lies an hour after a default DateTime, and rules tell the two apart.
    static constexpr DateTime MinValue{TimeSpan::TicksPerHour, DateTimeKind::Utc};
    /// Marks a time that is never reached. Saves hold it, so it is the same in every zone.
    static constexpr DateTime MaxValue{DateTime::MaxTicks, DateTimeKind::Utc};

    /// Device time minus server time.
    static inline double TimedriftSeconds = 0;

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow(); }
    static DateTime Today() { return UtcNow().Date(); }
    /// In whole hours, toward zero.
    static int GetLocalUtcOffset();

    static DateTime TimeWithThreshold(DateTime time, bool increaseTime,
                                      float diffTreshold = AllowedTimeDriftThresholdSeconds);
    static DateTime ServerTimeWithThreshold(bool increaseTime,
                                            float timeDiffTreshold = AllowedTimeDriftThresholdSeconds);
    static bool ServerValidationTimerCompleted(DateTime time, float diffTreshold = AllowedTimeDriftThresholdSeconds);
    /// Despite its name, true while the time has NOT run out.
    static bool ServerValidationTimerExpired(DateTime time, float diffTreshold = AllowedTimeDriftThresholdSeconds);
    static bool ServerValidationTimeWithinTreshold(DateTime time,
                                                   float diffTreshold = AllowedTimeDriftThresholdSeconds);
    static bool TimeExpired(DateTime validatedTime, TimeSpan validDuration);
};

} // namespace Velmor
