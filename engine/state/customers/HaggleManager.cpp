/*
 * Keeps haggle energy as a stored amount and the time at which it was stored, and derives the
 * present amount from the time passed since. Spending and adding both go through ChangeEnergy,
 * which first brings the stored amount up to date, then applies the change and raises the event.
 * The live ops state must be mapped before the present amount is asked for, as its bonus is part
 * of the production.
 */
#include "engine/state/customers/HaggleManager.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/base/EngineMath.h"
#include "engine/data/customers/HaggleData.h"
#include "engine/data/liveops/BuffTypeData.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "engine/state/resources/EnergyBuff.h"

namespace Velmor {

void HaggleManager::Describe(Type<HaggleManager>& type) {
    type.Field("haggleEnergy", &HaggleManager::haggleEnergy)
        .Field("lastHaggleEnergyCalculation", &HaggleManager::lastHaggleEnergyCalculation)
        .Field("haggleEnergyBuffs", &HaggleManager::haggleEnergyBuffs)
        .Getter("MaxHaggleEnergy", &HaggleManager::MaxHaggleEnergy)
        .Getter("BaseHaggleEnergyPerMinute", &HaggleManager::BaseHaggleEnergyPerMinute);
}

int HaggleManager::MaxHaggleEnergy() const {
    return HaggleData::instance->InitialMaxHaggleEnergy;
}

float HaggleManager::BaseHaggleEnergyPerMinute() const {
    return HaggleData::instance->InitialHaggleEnergyPerMinute;
}

float HaggleManager::GetCurrentDailyLiveOpsHaggleEnergyPerMinute() const {
    return dailyLiveOpsState->ActiveAmount(BuffType::ExtraHaggleEnergyPerMinute);
}

int HaggleManager::GetCurrentHaggleEnergyProduced() const {
    // A clock that was set back produces nothing, and drains nothing.
    const double minutes = std::max((TimeWrapper::UtcNow() - lastHaggleEnergyCalculation).TotalMinutes(), 0.0);
    // The two shares are added before the conversion to a whole number, so that their fractions
    // count together.
    return ToInt(static_cast<float>(minutes * BaseHaggleEnergyPerMinute()) +
                 static_cast<float>(minutes * GetCurrentDailyLiveOpsHaggleEnergyPerMinute()));
}

int HaggleManager::CurrentHaggleEnergy() const {
    // With a maximum of 100, 95 stored and 10 produced give 100, while 120 stored stays at 120.
    // The saturating sum keeps a very long absence from overflowing.
    return std::min(SaturatingAdd(haggleEnergy, GetCurrentHaggleEnergyProduced()),
                    std::max(haggleEnergy, MaxHaggleEnergy()));
}

int HaggleManager::DiscountGainedEnergy(const BaseOrder& discountOrder) const {
    // With a maximum of 100 and 95 in hand, a discount worth 8 gains 5. The subtraction is done in
    // 64 bits so that it cannot overflow.
    return std::min(ToInt(int64_t{MaxHaggleEnergy()} - CurrentHaggleEnergy()),
                    discountOrder.HaggleReceivedOnDiscount());
}

HaggleEnergyBuffs HaggleManager::CalculateHaggleEnergy() {
    // Must come before the time is moved, because the production is measured from the old time and
    // would otherwise be lost.
    haggleEnergy = CurrentHaggleEnergy();
    lastHaggleEnergyCalculation = TimeWrapper::UtcNow();
    return ExpireHaggleEnergyBuffs();
}

HaggleEnergyBuffs HaggleManager::ExpireHaggleEnergyBuffs() {
    HaggleEnergyBuffs expired = TakeExpired(haggleEnergyBuffs);
    // Raised even when no buff has run out, with 0 as the amount. It reports the stored energy,
    // which is current only if CalculateHaggleEnergy has just set it.
    HaggleEnergyChangedEvent.Raise(haggleEnergy, 0);
    return expired;
}

HaggleEnergyBuffs HaggleManager::UseHaggleEnergy(int amountUsed) {
    // Widened before the sign is changed, since the lowest int has no positive counterpart.
    // Listeners get the amount as it was passed in, not negated.
    return ChangeEnergy(-int64_t{amountUsed}, amountUsed);
}

HaggleEnergyBuffs HaggleManager::AddHaggleEnergy(int amountAdded) {
    return ChangeEnergy(amountAdded, amountAdded);
}

HaggleEnergyBuffs HaggleManager::ChangeEnergy(int64_t change, int reportedAmount) {
    // The change has to apply to the present energy, not to the amount stored earlier. This also
    // raises the event once with 0, so listeners hear twice of each change.
    HaggleEnergyBuffs expired = CalculateHaggleEnergy();
    // Using 50 with 30 in hand leaves 0, yet the event below still reports 50.
    haggleEnergy = EngineMath::Clamp(0, MaxHaggleEnergy(), ToInt(haggleEnergy + change));
    HaggleEnergyChangedEvent.Raise(haggleEnergy, reportedAmount);
    return expired;
}

void HaggleManager::AddEnergyBuff(Ref<HaggleEnergyBuff> buff) {
    haggleEnergyBuffs.push_back(std::move(buff));
}

void HaggleManager::RemoveEnergyBuff(const Ref<HaggleEnergyBuff>& buff) {
    RemoveFirst(haggleEnergyBuffs, buff);
}

} // namespace Velmor
