/*
 * Holds the daily buffs a player has activated and adds up what they give. Each buff pairs its
 * activation time with live data, and its time tests hand that time to the design data behind the
 * live data. ActiveBuffs picks the buffs that pass such a test, and ActiveAmount sums over that
 * pick.
 */
#include "engine/state/liveops/DailyLiveOpsState.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"

namespace Velmor {

void DailyBuffState::Describe(Type<DailyBuffState>& type) {
    type.Base<EntityState<>>()
        .Field("dailyBuffLiveData", &DailyBuffState::dailyBuffLiveData)
        .Field("activationTime", &DailyBuffState::activationTime)
        .Field("archived", &DailyBuffState::archived)
        .Field("isDirty", &DailyBuffState::isDirty);
}

Ptr<const DailyBuffData> DailyBuffState::DailyBuffData() const {
    return dailyBuffLiveData ? dailyBuffLiveData->dailyBuffData : nullptr;
}

DateTime DailyBuffState::EndTime() const {
    // There is no null test here as in the three tests below, so a caller must know that the live
    // data is present.
    return DailyBuffData()->EndTime(activationTime);
}

bool DailyBuffState::IsActiveAndNotNull() const {
    return DailyBuffData() && DailyBuffData()->IsActive(activationTime);
}

bool DailyBuffState::IsCorrectDay() const {
    return DailyBuffData() && DailyBuffData()->IsCorrectDay(activationTime);
}

bool DailyBuffState::TimeOver() const {
    return DailyBuffData() && DailyBuffData()->TimeOver(activationTime);
}

void DailyLiveOpsState::Describe(Type<DailyLiveOpsState>& type) {
    type.Field("dailyBuffStates", &DailyLiveOpsState::dailyBuffStates);
}

std::vector<Ref<DailyBuffState>> DailyLiveOpsState::ActiveBuffs() const {
    return Where(dailyBuffStates, &DailyBuffState::IsActiveAndNotNull);
}

float DailyLiveOpsState::ActiveAmount(BuffType type) const {
    return Sum(ActiveBuffs(), [type](const Ref<DailyBuffState>& buff) {
        // Needs no null test, because ActiveBuffs only lets through buffs whose data is present.
        return buff->DailyBuffData()->buffTypeData.GetBuffAmount(type);
    });
}

} // namespace Velmor
