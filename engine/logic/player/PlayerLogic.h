#pragma once

#include "engine/logic/missions/MissionLogic.h"
#include "engine/state/player/LevelUpRewardParameters.h"

namespace Velmor {

class LevelUpReward;
class PlayerData;
struct ResourceAmount;

/// Gaining levels, and what they pay.
namespace PlayerLogic {

/// Pays only the last level's reward when several are gained. Returns the ids of the missions that are now complete,
/// for the caller to claim.
MissionIds AddExperience(const ResourceAmount& experience, PlayerData& playerData, MissionContainer& missions,
                         const LevelUpRewardParameters& parameters);
/// Returns the ids of the missions that the new recipes complete.
MissionIds GiveLevelUpRewards(Ptr<const LevelUpReward> reward, MissionContainer& missions,
                              const LevelUpRewardParameters& parameters);
void GiveDefaultEnergyReward(const LevelUpRewardParameters& parameters);

} // namespace PlayerLogic

} // namespace Velmor
