/*
 * Gives mission tests short ways to register designs, activate them and report progress. Designs
 * come back by reference, so a test can add rewards or requirements before Unlock makes them
 * active.
 */
#pragma once

#include "core/Format.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/GridItemBubble.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {

/// For tests that write missions of their own. They use Ids below 100.
class MissionTest : public SaveTest {
protected:
    // A target of 0 means no particular target, and a goal of 1 completes on the first report.
    static MissionDescription& Mission(int id, MissionType type, int target = 0, int goal = 1) {
        MissionDescription& mission = AddDesign<MissionDescription>(id, Format("mission_{0}", id));
        mission.MissionType = type;
        mission.TargetSpecifier = target;
        mission.TargetValue = goal;
        return mission;
    }

    static MissionDescription& Daily(int id, MissionType type, int target = 0, int goal = 1) {
        MissionDescription& mission = Mission(id, type, target, goal);
        mission.DailyMission = true;
        return mission;
    }

    // An empty report still activates missions whose requirements are met, so claiming one is
    // enough.
    void Unlock() const { MissionReport(missions()).Claim(claim()); }
    // Reports one step and claims at once, so completed regular missions are paid and gone
    // afterwards.
    void Do(MissionType type, int target = 0) const { MissionReport(missions()).Add(1, type, target).Claim(claim()); }

    MissionIds Active() const { return Select(missions().allActiveMissions(), &ActiveMission::MissionDescriptionId); }
    MissionIds Completed() const { return missions().completedMissions.Keys(); }

    const Ptr<const GridItemData> acorn = &AddDesign<GridItemData>(7001, "reward_acorn");
};

} // namespace Velmor
