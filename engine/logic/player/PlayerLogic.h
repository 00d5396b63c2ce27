#pragma once

#include <vector>

#include "core/Pointers.h"

namespace Velmor {

class LevelUpReward;
class MissionContainer;
class PlayerData;
struct LevelUpRewardParameters;
struct ResourceAmount;

/// Gaining levels, and what they pay.
namespace PlayerLogic {

/// Pays only the last level's reward when several are gained. Returns the ids of the missions that are now complete,
/// for the caller to claim.
std::vector<int> AddExperience(const ResourceAmount& experience, PlayerData& playerData, MissionContainer& missions,
                               LevelUpRewardParameters& parameters);
/// Returns the ids of the missions that the new recipes complete.
std::vector<int> GiveLevelUpRewards(Ptr<const LevelUpReward> reward, MissionContainer& missions,
                                    LevelUpRewardParameters& parameters);
void GiveDefaultEnergyReward(LevelUpRewardParameters& parameters);

} // namespace PlayerLogic

} // namespace Velmor
