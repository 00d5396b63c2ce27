/*
 * Tracks progress on one mission against the target in its description, which is looked up by id
 * on each use. AddValue and the loud form of SetMissionComplete go through SetValue, which checks
 * expiry, stores the value and then raises both events.
 */
#include "engine/state/missions/ActiveMission.h"

#include "core/Format.h"
#include "core/Type.h"
#include "engine/data/missions/MissionDescription.h"

namespace Velmor {

void ActiveMission::Describe(Type<ActiveMission>& type) {
    type.Base<EntityState<>>()
        .Field("CurrentValue", &ActiveMission::CurrentValue)
        .Field("StartTime", &ActiveMission::StartTime)
        .Field("ExpirationTime", &ActiveMission::ExpirationTime)
        .Field("MissionDescriptionId", &ActiveMission::MissionDescriptionId);
}

Ptr<const MissionDescription> ActiveMission::Description() const {
    return MissionDescription::GetInstance(MissionDescriptionId);
}

MissionType ActiveMission::MissionType() const {
    return Description()->MissionType;
}

bool ActiveMission::Hidden() const {
    return Description()->Hidden;
}

bool ActiveMission::MissionComplete() const {
    // The value is not capped at the target: with a target of 5, both 5 and 7 count as complete.
    return CurrentValue >= Description()->TargetValue;
}

bool ActiveMission::SetValue(int value) {
    // Checked before the store, so an expired mission keeps its value and raises nothing.
    ThrowIfExpired();
    CurrentValue = value;
    OnValueChanged.Raise();
    OnAnyMissionUpdated.Raise();
    return MissionComplete();
}

bool ActiveMission::AddValue(int value) {
    return SetValue(SaturatingAdd(CurrentValue, value));
}

void ActiveMission::SetMissionComplete(bool silentComplete) {
    if (silentComplete) {
        // The silent path bypasses SetValue and its events, so it has to check expiry itself.
        ThrowIfExpired();
        CurrentValue = Description()->TargetValue;
    } else {
        SetValue(Description()->TargetValue);
    }
}

void ActiveMission::ThrowIfExpired() const {
    if (IsExpired(TimeWrapper::UtcNow())) {
        throw ArgumentException(Format("Mission \"{0}\" has expired!", MissionType()));
    }
}

} // namespace Velmor
