/*
 * Carries missions from progress to payment, with MissionContainer as the shared state. The update
 * functions change active missions and return the ids of the complete ones, but consume nothing.
 * ClaimMissionRewards then consumes those ids, pays their rewards, and starts the missions whose
 * requirements are now met. Payment and unlocking can complete further missions, so the claim
 * calls itself until none are left to pay. Daily missions receive progress like the others, but
 * the claim passes over them.
 */
#include "engine/logic/missions/MissionLogic.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/logic/missions/RetroactiveProgress.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::MissionLogic {
namespace {

using Descriptions = MissionContainer::Descriptions;
using Rewards = std::vector<Ptr<const MissionReward>>;

void Apply(ActiveMission& mission, MissionValueOperator valueOperator, int value) {
    switch (valueOperator) {
        case MissionValueOperator::Add: mission.AddValue(value); break;
        case MissionValueOperator::Set: mission.SetValue(value); break;
        case MissionValueOperator::Complete: mission.SetMissionComplete(false); break;
    }
}

// Daily missions in the list stay active and unpaid here. An id may occur only once, because
// ConsumeMission takes the mission out of the container. If ConsumeMission throws halfway, the ids
// before it are already consumed.
Rewards ConsumeRegular(MissionContainer& container, const MissionIds& completed, DateTime now) {
    Rewards rewards;
    for (const int id : completed) {
        if (!MissionDescription::GetInstance(id)->DailyMission) {
            rewards.push_back(ConsumeMission(container, id, now, false));
            container.NoteReward(rewards.back());
        }
    }
    return rewards;
}

/// Completes, without reward, the active and the just unlocked missions that have become pointless. Tells whether there
/// were any.
bool SkipPointless(MissionContainer& container, const Descriptions& unlocked, DateTime now) {
    const auto pointless = [&](Ptr<const MissionDescription> mission) {
        return mission->AutoSkipMissionFullfilled(container);
    };
    // This is a list of its own, so the loop below can remove missions from the container while it
    // walks over them.
    MissionContainer::Missions skipped =
        Where(container.activeRegularMissions(),
              [&](const Ref<ActiveMission>& mission) { return pointless(mission->Description()); });
    // Unlocked missions have to become active first, since ConsumeMission looks them up among the
    // active ones.
    Append(skipped, container.AddMissions(Where(unlocked, pointless), now, true));

    for (const Ref<ActiveMission>& mission : skipped) {
        // Completion has to be set first, because ConsumeMission throws for a mission that is not
        // complete.
        mission->SetMissionComplete(true);
        ConsumeMission(container, mission->MissionDescriptionId, now, true);
    }
    return !skipped.empty();
}

/// Starts the missions that have come due, and gives the regular retroactive ones that are then complete.
MissionIds UnlockFollowers(MissionContainer& container, const PlayerSave& save, DateTime now) {
    // Skipping a mission can meet the requirements of the next, so the unlocked list is built anew
    // after each round. Say B requires A and C requires B, and A and B are pointless: the first
    // round skips A and finds B, the second skips B and finds C, and the third skips nothing, so C
    // is started normally.
    Descriptions unlocked = GetUnlockedMissions(container);
    while (SkipPointless(container, unlocked, now)) {
        unlocked = GetUnlockedMissions(container);
    }
    container.AddMissions(unlocked, now, false);

    // This comes after AddMissions so that the missions just started get their progress too. Daily
    // missions are updated as well, but only regular ones are returned, as the claim would not
    // consume the others.
    SetRetroactiveMissionProgress(container.allActiveMissions(), save);
    const auto achieved = Where(container.activeRegularMissions(), [](const Ref<ActiveMission>& mission) {
        return mission->Description()->Retroactive && mission->MissionComplete();
    });
    return Select(achieved, &ActiveMission::MissionDescriptionId);
}

} // namespace

MissionIds UpdateAddMissions(MissionContainer& container, int value, MissionType type, int targetSpecifier) {
    return InternalUpdateMissions(container, value, type, targetSpecifier, MissionValueOperator::Add);
}

MissionIds UpdateSetMissions(MissionContainer& container, int value, MissionType type, int targetSpecifier) {
    return InternalUpdateMissions(container, value, type, targetSpecifier, MissionValueOperator::Set);
}

MissionIds CompleteMissions(MissionContainer& container, MissionType type, int targetSpecifier) {
    // The value 0 is a filler: Apply does not read it for Complete.
    return InternalUpdateMissions(container, 0, type, targetSpecifier, MissionValueOperator::Complete);
}

MissionIds InternalUpdateMissions(MissionContainer& container, int value, MissionType type, int targetSpecifier,
                                  MissionValueOperator valueOperator) {
    MissionIds completed;
    for (const Ref<ActiveMission>& mission : container.InternalGetActiveMissions(type, targetSpecifier)) {
        if (mission->IsExpired(TimeWrapper::UtcNow())) {
            continue;
        }
        // Only a mission whose value really changed is listed for the server, and only once,
        // however many updates reach it. Completion is tested apart from that, so a mission that
        // was already complete is reported again; MissionReport drops such repeats.
        const int before = mission->CurrentValue;
        Apply(*mission, valueOperator, value);
        if (mission->CurrentValue != before && !Contains(container.serverUpdatedMissions, mission)) {
            container.serverUpdatedMissions.push_back(mission);
        }
        if (mission->MissionComplete()) {
            completed.push_back(mission->MissionDescriptionId);
        }
    }
    return completed;
}

Rewards ClaimMissionRewards(MissionContainer& container, const MissionIds& completed,
                            const ClaimMissionRewardParameters& parameters) {
    const DateTime now = TimeWrapper::UtcNow();
    // All missions are consumed before the first payment. Were a complete mission for earning a
    // resource still active while a reward pays that resource, the payment would reach it and
    // report it as completed once more.
    Rewards rewards = ConsumeRegular(container, completed, now);

    MissionReport completedByPayment(container);
    for (const Ptr<const MissionReward> reward : rewards) {
        completedByPayment.Include(InternalPlaceMissionReward(*reward, container, parameters));
    }
    // With nothing completed, a nested claim would only unlock followers, which the step below
    // does anyway.
    if (!completedByPayment.Completed().empty()) {
        Append(rewards, completedByPayment.Claim(parameters));
    }

    // Missions that the save shows as done are claimed in turn, which may unlock more. Each nested
    // call consumes what it was given, and the chain ends when no regular retroactive mission is
    // complete.
    if (const MissionIds achieved = UnlockFollowers(container, *parameters.playerSave, now); !achieved.empty()) {
        Append(rewards, ClaimMissionRewards(container, achieved, parameters));
    }
    return rewards;
}

// Unlocking is a single pass here: pointless missions are not skipped and no retroactive progress
// is set, so a follower that is already fulfilled starts like any other.
void ClaimMissionRewards_SkipRewards(MissionContainer& container, const MissionIds& completed) {
    const DateTime now = TimeWrapper::UtcNow();
    ConsumeRegular(container, completed, now);
    container.AddMissions(GetUnlockedMissions(container), now, false);
}

// Both checks come before the first change, so a throw leaves the container as it was. Expiry is
// measured against the current clock, while completionTime is only recorded, and only for regular
// missions. The returned reward belongs to the description and does not depend on the removed
// active mission.
Ptr<const MissionReward> ConsumeMission(MissionContainer& container, int id, DateTime completionTime,
                                        bool missionSkipped) {
    const Ref<ActiveMission> mission = container[id];
    const Ptr<const MissionDescription> description = mission->Description();
    if (!mission->MissionComplete()) {
        throw ArgumentException(
            Format("Tried to get rewards for uncompleted active mission. MissionDescriptionId = {0}", id));
    }
    if (mission->IsExpired(TimeWrapper::UtcNow())) {
        throw InvalidOperationException("Mission " + description->Name + " has expired and cannot be consumed.");
    }

    container.Remove(id);
    if (description->DailyMission) {
        container.CompletedDailyMission(description);
    } else {
        container.AddCompletedMission(id, mission->StartTime, completionTime, description, missionSkipped);
    }
    return &description->MissionReward;
}

Ptr<const MissionReward> ConsumeMission_AllianceMultiplayerJoin(MissionContainer& container, int id,
                                                                DateTime completionTime) {
    return ConsumeMission(container, id, completionTime, false);
}

void CompleteAllianceJoinMission(MissionContainer& container) {
    const MissionIds completed = CompleteMissions(container, MissionType::JoinMultiplayerAlliance, 1);
    // The list is empty when no unexpired mission of this type is active, and front() must not be
    // called then.
    if (!completed.empty()) {
        ConsumeMission_AllianceMultiplayerJoin(container, completed.front(), TimeWrapper::UtcNow());
    }
}

// Earned resources and unlocked recipes can complete missions, and their ids are returned instead
// of claimed, so that the caller can gather them over several rewards. Grid items and energy
// report no progress here.
MissionIds InternalPlaceMissionReward(const MissionReward& reward, MissionContainer& container,
                                      const ClaimMissionRewardParameters& parameters) {
    GridItemBubble::AddTo(*parameters.gridItemBubbles, reward.GridItemRewards);

    MissionReport report(container);
    report.Earn(*parameters.inventory, reward.ResourceRewards);
    if (reward.ExtraEnergy != 0) {
        parameters.workManager->AddEnergy(static_cast<float>(reward.ExtraEnergy));
    }
    report.Include(CraftLogic::UnlockNewRecipes(reward.UnlockedRecipes, *parameters.recipeInventory, container));
    return report.Completed();
}

// A mission without requirements qualifies at once, since All holds for an empty list. The
// optional mission counts as completed for this query only: with 3 completed and 5 passed in, a
// mission that requires 3 and 5 is given, though the container is unchanged.
Descriptions GetUnlockedMissions(const MissionContainer& container,
                                 Ptr<const ActiveMission> includeMissionAsCompleted) {
    const auto completed = [&](int id) {
        return container.completedMissions.contains(id) ||
               (includeMissionAsCompleted && includeMissionAsCompleted->MissionDescriptionId == id);
    };
    return Where(MissionDescription::instances, [&](Ptr<const MissionDescription> mission) {
        return !mission->DailyMission && !completed(mission->Id) &&
               All(mission->MissionUnlockRequirementIds, completed) && !container.ContainsKey(mission->Id);
    });
}

} // namespace Velmor::MissionLogic
