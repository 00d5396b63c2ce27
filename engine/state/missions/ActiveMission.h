#pragma once

#include "engine/base/StateEvent.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/missions/MissionType.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class MissionDescription;

/// A mission that the player is working on.
class ActiveMission final : public EntityState<> {
public:
    using ValueChanged = StateEvent<>;

    static void Describe(Type<ActiveMission>& type);

    Ptr<const MissionDescription> Description() const;
    Velmor::MissionType MissionType() const;
    bool Hidden() const;
    bool MissionComplete() const;
    bool IsExpired(DateTime now) const { return ExpirationTime != TimeWrapper::MinValue && ExpirationTime < now; }

    // These throw once the mission has expired. The first two tell whether it is now complete.
    bool SetValue(int value);
    bool AddValue(int value);
    void SetMissionComplete(bool silentComplete);

    // Raised for every update, also one that leaves the value as it was.
    ValueChanged OnValueChanged;
    static inline ValueChanged OnAnyMissionUpdated;

    int CurrentValue = 0;
    DateTime StartTime;
    /// `TimeWrapper::MinValue` for a mission that never expires.
    DateTime ExpirationTime = TimeWrapper::MinValue;
    int MissionDescriptionId = 0;

private:
    void ThrowIfExpired() const;
};

} // namespace Velmor
