/*
 * Finds the present place in a repeating rotation of buffs, and from it whether a buff's day and
 * hours have come. The length of the rotation is the highest registered daysFromStartDate plus
 * one, so replacing the registered buffs can also move the current day of the rotation.
 */
#include "engine/data/liveops/DailyBuffLiveData.h"

#include "core/Type.h"
#include "engine/base/Sequences.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/LiveDataRegistry.h"

namespace Velmor {
namespace {

TimeSpan TimeIntoRotation(DateTime now) {
    // At least one day, so that the remainder below never divides by zero. If the highest day is
    // 6, a rotation lasts 7 days, and 16 days after STARTDATE the result is 2 days.
    const TimeSpan rotation = TimeSpan::FromDays(std::max(DailyBuffLiveData::DaysBetweenRotations(), 1.0));
    return TimeSpan::FromTicks((now - DailyBuffLiveData::STARTDATE).Ticks() % rotation.Ticks());
}

} // namespace

void DailyBuffLiveData::Describe(Type<DailyBuffLiveData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.LiveData.LiveOps")
        .Field("Version", &DailyBuffLiveData::Version)
        .Field("daysFromStartDate", &DailyBuffLiveData::daysFromStartDate)
        .Field("dailyBuffData", &DailyBuffLiveData::dailyBuffData);
}

std::vector<Ref<const DailyBuffLiveData>> DailyBuffLiveData::AllBuffs() {
    return LiveDataRegistry::Registered<DailyBuffLiveData>();
}

void DailyBuffLiveData::SetInstancesIfDifferent(const std::vector<Ref<const DailyBuffLiveData>>& buffs) {
    LiveDataRegistry::ReplaceIfDifferent(buffs, LiveDataRegistry::Duplicates::FirstWins);
}

int DailyBuffLiveData::GetMaxDays() {
    return MaxBy(instances, &DailyBuffLiveData::daysFromStartDate)->daysFromStartDate;
}

double DailyBuffLiveData::DaysBetweenRotations() {
    return GetMaxDays() + 1.0;
}

double DailyBuffLiveData::GetCurrentIndexDay() {
    return TimeIntoRotation(TimeWrapper::UtcNow()).TotalDays();
}

DateTime DailyBuffLiveData::GetCurrentStartTime() {
    // The clock is read once, so that the time and its offset into the rotation belong together.
    const DateTime now = TimeWrapper::UtcNow();
    return now - TimeIntoRotation(now);
}

bool DailyBuffLiveData::IsCorrectDay() const {
    return GetCurrentStartTime().AddDays(daysFromStartDate).Date() == TimeWrapper::Today();
}

bool DailyBuffLiveData::ShouldBuffBeActive() const {
    // The buff must have its dailyBuffData, which DataOK tells, because the pointer is followed
    // here without a test.
    return IsCorrectDay() && dailyBuffData->IsActivationTimePossible(TimeWrapper::UtcNow());
}

} // namespace Velmor
