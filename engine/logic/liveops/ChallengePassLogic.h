#pragma once

#include "engine/logic/missions/MissionLogic.h"
#include "engine/state/liveops/ChallengePassProgress.h"

/// Climbing a challenge pass, and taking its rewards.
namespace Velmor::ChallengePassLogic {

/// Gains one level at most; points beyond it wait for the next call.
void CollectChallengePassPoint(ChallengePassProgress& progress, int points);

/// The caller has tested that the reward is unlocked and not yet redeemed.
void RedeemReward(ChallengePassProgress& progress, ChallengePassProgress::ChallengePassRewardStatus& status,
                  std::vector<Ref<GridItemBubble>>& bubbles, Inventory& inventory, WorkManager& workManager,
                  MissionContainer& missions, const ClaimMissionRewardParameters& parameters);

} // namespace Velmor::ChallengePassLogic
