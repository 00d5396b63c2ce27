#pragma once

#include <vector>

#include "core/time/DateTime.h"
#include "engine/data/missions/MissionType.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"

namespace Velmor {

class ActiveMission;
class MissionContainer;
class MissionDescription;
struct MissionReward;

/// The Ids of mission descriptions.
using MissionIds = std::vector<int>;

} // namespace Velmor

/// Advances missions and pays for them. Nothing here rolls a die, so an action's server and client variants take the
/// same steps. Rules report through a MissionReport, which pairs the updates with their claim.
namespace Velmor::MissionLogic {

enum class MissionValueOperator { Add, Set, Complete };

// Each gives the unexpired missions that it reached and that are complete afterwards, also if they were before.
MissionIds UpdateAddMissions(MissionContainer& container, int value, MissionType type, int targetSpecifier);
MissionIds UpdateSetMissions(MissionContainer& container, int value, MissionType type, int targetSpecifier);
MissionIds CompleteMissions(MissionContainer& container, MissionType type, int targetSpecifier);
MissionIds InternalUpdateMissions(MissionContainer& container, int value, MissionType type, int targetSpecifier,
                                  MissionValueOperator valueOperator);

/// Consumes and pays the regular missions among `completed`, and those that the payment completes; then unlocks what
/// follows, which it does for an empty list too. Gives the rewards in the order of payment.
std::vector<Ptr<const MissionReward>> ClaimMissionRewards(MissionContainer& container, const MissionIds& completed,
                                                          const ClaimMissionRewardParameters& parameters);
/// Consumes the regular missions without paying, and adds those that they unlock.
void ClaimMissionRewards_SkipRewards(MissionContainer& container, const MissionIds& completed);

/// Takes a complete mission out of the active ones and gives its reward, unpaid.
Ptr<const MissionReward> ConsumeMission(MissionContainer& container, int id, DateTime completionTime,
                                        bool missionSkipped);
Ptr<const MissionReward> ConsumeMission_AllianceMultiplayerJoin(MissionContainer& container, int id,
                                                                DateTime completionTime);
/// For when a multiplayer alliance has been installed. The mission's reward is not paid, and nothing is unlocked yet.
void CompleteAllianceJoinMission(MissionContainer& container);

/// Pays one reward, and gives the missions that this completed.
MissionIds InternalPlaceMissionReward(const MissionReward& reward, MissionContainer& container,
                                      const ClaimMissionRewardParameters& parameters);

/// The regular missions whose requirements are met and that are neither active nor completed.
std::vector<Ptr<const MissionDescription>> GetUnlockedMissions(
    const MissionContainer& container, Ptr<const ActiveMission> includeMissionAsCompleted = nullptr);

} // namespace Velmor::MissionLogic
