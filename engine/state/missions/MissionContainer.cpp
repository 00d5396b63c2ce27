/*
 * Keeps regular and daily missions in separate pairs of indexes, one by description id and one by
 * mission type. Add and Remove change both indexes of a pair together, and lookups by type rely on
 * that. Only the id indexes are saved, so ResetTypeIndexedDict must run after loading. Starting,
 * removing, resetting and completing missions also fill the server lists, which gather changes
 * until ClearServerLists empties them.
 */
#include "engine/state/missions/MissionContainer.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {
namespace {

using TypeIndex = OrderedMap<MissionType, MissionContainer::Missions>;

// Empties the lists but keeps their keys, so a type once seen remains a key even with no missions
// left.
void Reindex(TypeIndex& byType, const MissionContainer::Missions& missions) {
    for (const MissionType type : byType.Keys()) {
        byType[type].clear();
    }
    for (const Ref<ActiveMission>& mission : missions) {
        byType[mission->MissionType()].push_back(mission);
    }
}

// Removes a mission from both indexes of a pair. The type is read from the mission's description,
// so the id lookup has to come first. An unknown id gives null and changes nothing.
Ref<ActiveMission> Take(OrderedMap<int, Ref<ActiveMission>>& byId, TypeIndex& byType, int id) {
    Ref<ActiveMission> mission = byId.GetOr(id);
    if (mission) {
        RemoveFirst(byType[mission->MissionType()], mission);
        byId.erase(id);
    }
    return mission;
}

} // namespace

void MissionContainer::Describe(Type<MissionContainer>& type) {
    type.Field("IdIndexedMissionDict", &MissionContainer::IdIndexedMissionDict)
        .Field("IdIndexedDailyMissionDict", &MissionContainer::IdIndexedDailyMissionDict)
        .Field("completedMissions", &MissionContainer::completedMissions)
        .Field("dailyMissionStreak", &MissionContainer::dailyMissionStreak);
}

MissionContainer::MissionContainer(const Missions& activeMissions, const Descriptions& completed,
                                   Ref<DailyMissionStreak> streak)
    : dailyMissionStreak(std::move(streak)) {
    // Uses Add and not Start, so missions handed in here are not listed as updated.
    for (const Ref<ActiveMission>& mission : activeMissions) {
        Add(mission);
    }
    for (const Ptr<const MissionDescription> description : completed) {
        completedMissions.Add(description->Id, description);
    }
}

void MissionContainer::Add(const Ref<ActiveMission>& value) {
    const Ptr<const MissionDescription> description = value->Description();
    auto& byId = description->DailyMission ? IdIndexedDailyMissionDict : IdIndexedMissionDict;
    Missions& ofType =
        (description->DailyMission ? TypeIndexedDailyMissionDict : TypeIndexedMissionDict)[description->MissionType];
    // A second mission with the same description replaces the first. The old one must leave the
    // type list before the id index is overwritten, since afterwards it could no longer be found
    // and would stay in lookups by type.
    RemoveFirst(ofType, byId.GetOr(description->Id));
    ofType.push_back(value);
    byId.insert_or_assign(description->Id, value);
}

MissionContainer::Missions MissionContainer::AddMissions(const Descriptions& missions, DateTime startTime,
                                                         bool silentAdd) {
    Missions added;
    for (const Ptr<const MissionDescription> description : missions) {
        if (description->DailyMission) {
            throw ArgumentException("Cannot add daily mission as normal mission!");
        }
        // MinValue as the expiry means that the mission never expires.
        added.push_back(Start(*description, startTime, TimeWrapper::MinValue));
    }
    if (!silentAdd && !added.empty()) {
        OnMissionsAdded.Raise(added);
    }
    return added;
}

void MissionContainer::ResetDailyMissions(const Descriptions& dailyMissions, DateTime expirationTime, bool silentAdd) {
    // The old set is entered as deleted before the indexes are cleared, as they are where it is
    // read from. The Contains test keeps a mission from being listed twice.
    for (const Ref<ActiveMission>& mission : activeDailyMissions()) {
        if (!Contains(serverDeletedMissions, mission)) {
            serverDeletedMissions.push_back(mission);
        }
    }
    IdIndexedDailyMissionDict.clear();
    TypeIndexedDailyMissionDict.clear();

    const DateTime now = TimeWrapper::UtcNow();
    Missions added;
    for (const Ptr<const MissionDescription> description : dailyMissions) {
        if (!description->DailyMission) {
            throw ArgumentException("Tried to add non-daily mission " + description->Name + " as a daily mission!");
        }
        added.push_back(Start(*description, now, expirationTime));
    }
    // Unlike AddMissions, this raises the event for an empty set too, as the old set has still
    // been replaced.
    if (!silentAdd) {
        OnDailyMissionsAdded.Raise(added);
    }
}

Ref<ActiveMission> MissionContainer::Start(const MissionDescription& description, DateTime startTime,
                                           DateTime expirationTime) {
    Ref<ActiveMission> mission = MakeRef<ActiveMission>();
    mission->MissionDescriptionId = description.Id;
    mission->StartTime = startTime;
    mission->ExpirationTime = expirationTime;
    // Add files the mission by its description, so MissionDescriptionId must be set before this
    // call.
    Add(mission);
    serverUpdatedMissions.push_back(mission);
    return mission;
}

Ref<ActiveMission> MissionContainer::Remove(int Id) {
    Ref<ActiveMission> mission = Take(IdIndexedMissionDict, TypeIndexedMissionDict, Id);
    if (!mission) {
        // A daily mission only leaves its indexes here; the server lists are not touched.
        return Take(IdIndexedDailyMissionDict, TypeIndexedDailyMissionDict, Id);
    }
    RemoveFirst(serverUpdatedMissions, mission);
    // This Id is the entity's own, not the description's that was passed in. With 0 no deletion is
    // recorded, and the mission just drops out of the updated list.
    if (mission->Id != 0) {
        serverDeletedMissions.push_back(mission);
    }
    return mission;
}

void MissionContainer::AddCompletedMission(int completedMission, DateTime startTime, DateTime completionTime,
                                           Ptr<const MissionDescription> completedMissionDescription,
                                           bool missionSkipped) {
    // The first completion stands: a repeat adds no server entry and raises no event. A skipped
    // mission is recorded like others but not announced.
    if (!completedMissions.try_emplace(completedMission, completedMissionDescription).second) {
        return;
    }
    serverNewCompletedMissions.push_back({completedMissionDescription, startTime, completionTime, missionSkipped});
    if (!missionSkipped) {
        OnMissionCompleted.Raise(completedMissionDescription);
    }
}

void MissionContainer::CompletedDailyMission(Ptr<const MissionDescription> mission) const {
    OnDailyMissionCompleted.Raise(mission);
}

bool MissionContainer::IsMissionCompleted(Ptr<const MissionDescription> mission) const {
    return mission && completedMissions.contains(mission->Id);
}

void MissionContainer::OnAllianceUpdated(const Ref<Alliance>& alliance) {
    if (!alliance) {
        return;
    }
    for (const Ref<AllianceInvestment>& investment : alliance->investments) {
        const InvestmentBuildingState& state = *investment->investmentState;
        // The building type is passed as the target specifier, so that each investment's level
        // goes to the missions about that building.
        MissionLogic::UpdateSetMissions(*this, state.CurrentLevel(), MissionType::CityReachInvestmentLevel,
                                        static_cast<int>(state.BuildingType()));
    }
}

void MissionContainer::ResetTypeIndexedDict() {
    Reindex(TypeIndexedMissionDict, activeRegularMissions());
    Reindex(TypeIndexedDailyMissionDict, activeDailyMissions());
}

void MissionContainer::NoteReward(Ptr<const MissionReward> reward) {
    if (!Contains(serverMissionRewards, reward)) {
        serverMissionRewards.push_back(reward);
    }
}

void MissionContainer::ClearServerLists() {
    serverDeletedMissions.clear();
    serverUpdatedMissions.clear();
    serverMissionRewards.clear();
    serverNewCompletedMissions.clear();
}

Ref<ActiveMission> MissionContainer::Item(int Id) const {
    const Ptr<const Ref<ActiveMission>> regular = IdIndexedMissionDict.Find(Id);
    // An id can be in only one of the two indexes, since the description decides which one Add
    // uses. At does the throwing for an id found in neither.
    return regular ? *regular : IdIndexedDailyMissionDict.At(Id);
}

MissionContainer::Missions MissionContainer::Item(MissionType missionType, int targetSpecifier) const {
    return InternalGetActiveMissions(missionType, targetSpecifier);
}

bool MissionContainer::ContainsKey(int Id) const {
    return IdIndexedMissionDict.contains(Id) || IdIndexedDailyMissionDict.contains(Id);
}

bool MissionContainer::ContainsKey(MissionType key) const {
    return TypeIndexedMissionDict.contains(key) || TypeIndexedDailyMissionDict.contains(key);
}

MissionContainer::Missions MissionContainer::InternalGetActiveMissions(MissionType missionType,
                                                                       int targetSpecifier) const {
    // This is a copy, so the erasing below leaves the index as it is.
    Missions missions = TypeIndexedMissionDict.GetOr(missionType);
    Append(missions, TypeIndexedDailyMissionDict.GetOr(missionType));
    std::erase_if(missions, [&](const Ref<ActiveMission>& mission) {
        const int target = mission->Description()->TargetSpecifier;
        // A mission with target 0 accepts any specifier. Asked for 3, missions with targets 0 and
        // 3 stay and one with 5 goes. Asked for 0, the default of Item, only those with target 0
        // stay.
        return target != 0 && target != targetSpecifier;
    });
    return missions;
}

MissionContainer::Missions MissionContainer::allActiveMissions() const {
    Missions missions = activeRegularMissions();
    Append(missions, activeDailyMissions());
    return missions;
}

int MissionContainer::ActiveMissionCount() const {
    return CountOf(IdIndexedMissionDict) + CountOf(IdIndexedDailyMissionDict);
}

} // namespace Velmor
