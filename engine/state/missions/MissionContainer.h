#pragma once

#include <vector>

#include "core/OrderedMap.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/DailyMissionStreak.h"

namespace Velmor {

class Alliance;
struct MissionReward;

/// The player's missions: the regular and the daily ones in progress, and the record of completed ones. A mission is
/// known by the Id of its description.
class MissionContainer final : public SingletonState {
public:
    using Missions = std::vector<Ref<ActiveMission>>;
    using Descriptions = std::vector<Ptr<const MissionDescription>>;
    using NewMissionsAddedDelegate = StateEvent<const Missions&>;
    using CompletedMissionDelegate = StateEvent<Ptr<const MissionDescription>>;

    struct Completion {
        Ptr<const MissionDescription> description;
        DateTime start;
        DateTime completion;
        bool skipped = false;
    };

    static void Describe(Type<MissionContainer>& type);

    MissionContainer() = default;
    MissionContainer(const Missions& activeMissions, const Descriptions& completed, Ref<DailyMissionStreak> streak);

    void Add(const Ref<ActiveMission>& value);
    /// Starts regular missions.
    Missions AddMissions(const Descriptions& missions, DateTime startTime, bool silentAdd);
    /// Replaces the whole daily set.
    void ResetDailyMissions(const Descriptions& dailyMissions, DateTime expirationTime, bool silentAdd);
    /// Gives the removed mission, or none if it was not active.
    Ref<ActiveMission> Remove(int Id);

    void AddCompletedMission(int completedMission, DateTime startTime, DateTime completionTime,
                             Ptr<const MissionDescription> completedMissionDescription, bool missionSkipped);
    /// Only announces it: daily missions are not recorded.
    void CompletedDailyMission(Ptr<const MissionDescription> mission) const;
    bool IsMissionCompleted(Ptr<const MissionDescription> mission) const;

    /// Brings the missions about building levels up to date, and claims none.
    void OnAllianceUpdated(const Ref<Alliance>& alliance);
    /// Rebuilds the indexes by type after loading.
    void ResetTypeIndexedDict();
    /// Enters a reward in `serverMissionRewards`, once.
    void NoteReward(Ptr<const MissionReward> reward);
    /// Empties the four lists of changes.
    void ClearServerLists();

    /// Throws if no such mission is active.
    Ref<ActiveMission> Item(int Id) const;
    Missions Item(MissionType missionType, int targetSpecifier = 0) const;
    Ref<ActiveMission> operator[](int Id) const { return Item(Id); }
    bool ContainsKey(int Id) const;
    /// Stays true after the last mission of the type has gone.
    bool ContainsKey(MissionType key) const;
    /// The missions of the type that have this target or none; the regular ones come first.
    Missions InternalGetActiveMissions(MissionType missionType, int targetSpecifier) const;

    Missions allActiveMissions() const;
    Missions activeRegularMissions() const { return IdIndexedMissionDict.Values(); }
    Missions activeDailyMissions() const { return IdIndexedDailyMissionDict.Values(); }
    int ActiveMissionCount() const;
    const OrderedMap<int, Ref<ActiveMission>>& ServerGetIdIndexedDict() const { return IdIndexedMissionDict; }

    static inline NewMissionsAddedDelegate OnMissionsAdded;
    static inline CompletedMissionDelegate OnMissionCompleted;
    static inline NewMissionsAddedDelegate OnDailyMissionsAdded;
    static inline CompletedMissionDelegate OnDailyMissionCompleted;

    OrderedMap<int, Ptr<const MissionDescription>> completedMissions;
    Ref<DailyMissionStreak> dailyMissionStreak = MakeRef<DailyMissionStreak>();

    // What has changed since the save was last written.
    Missions serverDeletedMissions;
    Missions serverUpdatedMissions;
    std::vector<Ptr<const MissionReward>> serverMissionRewards;
    std::vector<Completion> serverNewCompletedMissions;

private:
    Ref<ActiveMission> Start(const MissionDescription& description, DateTime startTime, DateTime expirationTime);

    OrderedMap<MissionType, Missions> TypeIndexedMissionDict;
    OrderedMap<MissionType, Missions> TypeIndexedDailyMissionDict;
    OrderedMap<int, Ref<ActiveMission>> IdIndexedMissionDict;
    OrderedMap<int, Ref<ActiveMission>> IdIndexedDailyMissionDict;
};

} // namespace Velmor
