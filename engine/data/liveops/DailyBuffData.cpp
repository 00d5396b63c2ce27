/*
 * Answers whether a buff may start at a given time and whether one that has started still runs.
 * The object holds only the rules; the caller keeps the activation time and passes it in.
 */
#include "engine/data/liveops/DailyBuffData.h"

#include "core/Type.h"
#include "engine/base/TimeWrapper.h"

namespace Velmor {

void DailyBuffData::Describe(Type<DailyBuffData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.LiveOps.Daily")
        .Field("type", &DailyBuffData::type)
        .Field("startActivationTime", &DailyBuffData::startActivationTime)
        .Field("endActivationTime", &DailyBuffData::endActivationTime)
        .Field("durationInMinutes", &DailyBuffData::durationInMinutes)
        .Field("buffTypeData", &DailyBuffData::buffTypeData);
}

bool DailyBuffData::IsActivationTimePossible(DateTime time) const {
    // The start must not be later in the day than the end: a window from 22:00 to 02:00 would
    // match no time.
    return startActivationTime.TimeOfDay() <= time.TimeOfDay() && time.TimeOfDay() <= endActivationTime.TimeOfDay();
}

bool DailyBuffData::IsCorrectDay(DateTime date) const {
    return date.Date() == TimeWrapper::Today();
}

bool DailyBuffData::IsActive(DateTime activationTime) const {
    const DateTime now = TimeWrapper::UtcNow();
    // The day is tested too, so a buff of 60 minutes activated at 23:30 stops at midnight.
    return IsCorrectDay(activationTime) && activationTime <= now && now < EndTime(activationTime);
}

bool DailyBuffData::TimeOver(DateTime activationTime) const {
    return EndTime(activationTime) < TimeWrapper::UtcNow();
}

} // namespace Velmor
