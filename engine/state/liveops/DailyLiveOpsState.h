#pragma once

#include <vector>

#include "core/time/DateTime.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

enum class BuffType;
class DailyBuffData;
class DailyBuffLiveData;

/// A daily buff that has been activated for the player.
class DailyBuffState final : public EntityState<> {
public:
    static void Describe(Type<DailyBuffState>& type);

    /// None without live data. The three tests are false then, and `EndTime` throws.
    Ptr<const Velmor::DailyBuffData> DailyBuffData() const;
    DateTime EndTime() const;
    bool IsActiveAndNotNull() const;
    /// Whether it was activated today.
    bool IsCorrectDay() const;
    bool TimeOver() const;

    /// None when the save was read while the buff was not registered.
    Ref<const DailyBuffLiveData> dailyBuffLiveData;
    DateTime activationTime;
    /// Its time is over.
    bool archived = false;
    TrackingStatus isDirty = TrackingStatus::UNCHANGED;
};

/// The player's daily buffs.
class DailyLiveOpsState final : public SingletonState {
public:
    static void Describe(Type<DailyLiveOpsState>& type);

    std::vector<Ref<DailyBuffState>> ActiveBuffs() const;
    /// The sum of one boost over the active buffs.
    float ActiveAmount(BuffType type) const;

    std::vector<Ref<DailyBuffState>> dailyBuffStates;
};

} // namespace Velmor
