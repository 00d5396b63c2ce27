/*
 * Describes scratch ticket prizes and a schedule of daily intervals, and tells which interval a
 * moment falls in. The dates stored in the intervals are ignored, so an interval cannot run past
 * midnight. Some methods take the time from the caller and others read the clock, and they differ
 * in whether the ends count.
 */
#include "engine/data/board/features/FreeEnergyScratchData.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"

namespace Velmor {

void FreeEnergyScratchData::Describe(Type<FreeEnergyScratchData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("energyAmount", &FreeEnergyScratchData::energyAmount);
}

void FreeEnergyScratchScheduleData::TimeInterval::Describe(Type<TimeInterval>& type) {
    type.Field("startTime", &TimeInterval::startTime).Field("endTime", &TimeInterval::endTime);
}

bool FreeEnergyScratchScheduleData::TimeInterval::IsOver() const {
    // Only times of day are compared: with an end at 18:00 this is false at 18:00 sharp, true at
    // 23:00 and false again after midnight.
    return TimeWrapper::UtcNow().TimeOfDay() > endTime.TimeOfDay();
}

bool FreeEnergyScratchScheduleData::TimeInterval::MatchesNow(DateTime time) const {
    // The interval is laid on today's date and compared with the whole time, so the right hour on
    // another day does not match.
    const DateTime today = TimeWrapper::Today();
    return today + startTime.TimeOfDay() < time && time < today + endTime.TimeOfDay();
}

void FreeEnergyScratchScheduleData::Describe(Type<FreeEnergyScratchScheduleData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("timeIntervals", &FreeEnergyScratchScheduleData::timeIntervals)
        .Field("daysFromStart", &FreeEnergyScratchScheduleData::daysFromStart);
}

bool FreeEnergyScratchScheduleData::IsActivationPossibleForInterval(DateTime time, const TimeInterval& interval) {
    return interval.startTime.TimeOfDay() <= time.TimeOfDay() && time.TimeOfDay() <= interval.endTime.TimeOfDay();
}

bool FreeEnergyScratchScheduleData::IsActivationPossibleForData(DateTime time) const {
    return Any(timeIntervals,
               [&](const TimeInterval& interval) { return IsActivationPossibleForInterval(time, interval); });
}

const FreeEnergyScratchScheduleData::TimeInterval& FreeEnergyScratchScheduleData::GetLastTimeInterval() const {
    return timeIntervals[GetLastTimeIntervalIndex()];
}

int FreeEnergyScratchScheduleData::GetLastTimeIntervalIndex() const {
    // Without this check an empty list would give the index 0 - 1 = -1 below.
    if (timeIntervals.empty()) {
        throw InvalidOperationException("Sequence contains no elements");
    }
    const DateTime now = TimeWrapper::UtcNow();
    // Finds the first interval that is running or still to come, which relies on the list being in
    // order of the day. With 8-10, 12-14 and 18-20, 13:00 gives 1 and 15:00 gives 2, while 21:00
    // finds none and falls back to the last, 2.
    const int index = FindIndex(timeIntervals, [&](const TimeInterval& interval) {
        return interval.MatchesNow(now) || interval.startTime.TimeOfDay() > now.TimeOfDay();
    });
    return index >= 0 ? index : CountOf(timeIntervals) - 1;
}

bool FreeEnergyScratchScheduleData::IsLastIndexOver() const {
    // With intervals in order of the day, this turns true only after the last one has ended, as
    // the lookup prefers a later interval while there is one.
    return GetLastTimeInterval().IsOver();
}

int FreeEnergyScratchScheduleData::GetIndexForTimeIntervalWithDateTime(DateTime time) const {
    return FindIndex(timeIntervals, [&](const TimeInterval& interval) {
        return interval.startTime.TimeOfDay() < time.TimeOfDay() && time.TimeOfDay() < interval.endTime.TimeOfDay();
    });
}

} // namespace Velmor
