#pragma once

#include "core/time/DateTime.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

/// The prize of a scratch ticket.
class FreeEnergyScratchData final : public BaseData<FreeEnergyScratchData> {
public:
    static void Describe(Type<FreeEnergyScratchData>& type);

    int energyAmount = 0;
};

/// The hours of the day at which tickets used to be offered. Obsolete: it is still loaded, but no rule consults it.
class FreeEnergyScratchScheduleData final : public BaseData<FreeEnergyScratchScheduleData> {
public:
    /// Only the time of day of its two ends counts.
    struct TimeInterval {
        static void Describe(Type<TimeInterval>& type);

        bool IsOver() const;
        /// Whether the time lies strictly inside today's interval.
        bool MatchesNow(DateTime time) const;

        DateTime startTime;
        DateTime endTime;
    };

    static void Describe(Type<FreeEnergyScratchScheduleData>& type);

    /// Both ends are included.
    static bool IsActivationPossibleForInterval(DateTime time, const TimeInterval& interval);
    bool IsActivationPossibleForData(DateTime time) const;
    /// The running interval, else the next, else the last of the day.
    const TimeInterval& GetLastTimeInterval() const;
    int GetLastTimeIntervalIndex() const;
    bool IsLastIndexOver() const;
    /// Neither end is included. -1 for none.
    int GetIndexForTimeIntervalWithDateTime(DateTime time) const;

    std::vector<TimeInterval> timeIntervals;
    int daysFromStart = 0;
};

} // namespace Velmor
