#pragma once

#include <vector>

#include "engine/base/StateEvent.h"
#include "engine/base/TimeWrapper.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class BaseOrder;
class DailyLiveOpsState;
class HaggleEnergyBuff;

using HaggleEnergyBuffs = std::vector<Ref<HaggleEnergyBuff>>;

/// The energy that the player spends on surcharges and proposals, and wins back by discounts, chats and serving. It
/// also grows with time, which is worked out from the stored value whenever somebody asks.
class HaggleManager final : public SingletonState {
public:
    /// The energy afterwards, and the amount that was asked to be added or used.
    using HaggleEnergyChangeHandler = StateEvent<int, int>;

    static inline HaggleEnergyChangeHandler HaggleEnergyChangedEvent;

    static void Describe(Type<HaggleManager>& type);

    int MaxHaggleEnergy() const;
    float BaseHaggleEnergyPerMinute() const;
    float GetCurrentDailyLiveOpsHaggleEnergyPerMinute() const;
    /// Since the last calculation, whatever the maximum.
    int GetCurrentHaggleEnergyProduced() const;
    /// Energy above the maximum neither grows nor shrinks.
    int CurrentHaggleEnergy() const;
    /// What a discount would add without passing the maximum.
    int DiscountGainedEnergy(const BaseOrder& discountOrder) const;

    // Each of these four removes the buffs that have run out, and returns them.
    HaggleEnergyBuffs CalculateHaggleEnergy();
    HaggleEnergyBuffs ExpireHaggleEnergyBuffs();
    HaggleEnergyBuffs UseHaggleEnergy(int amountUsed);
    HaggleEnergyBuffs AddHaggleEnergy(int amountAdded);

    void AddEnergyBuff(Ref<HaggleEnergyBuff> buff);
    void RemoveEnergyBuff(const Ref<HaggleEnergyBuff>& buff);
    void MapDailyLiveOpsState(Ref<DailyLiveOpsState> state) { dailyLiveOpsState = std::move(state); }

    /// At the last calculation.
    int haggleEnergy = 0;
    DateTime lastHaggleEnergyCalculation = TimeWrapper::MinValue;
    /// They only expire here: their bonus does not enter the regeneration.
    HaggleEnergyBuffs haggleEnergyBuffs;
    Ref<DailyLiveOpsState> dailyLiveOpsState;

private:
    HaggleEnergyBuffs ChangeEnergy(int64_t change, int reportedAmount);
};

} // namespace Velmor
