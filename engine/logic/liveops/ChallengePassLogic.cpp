/*
 * Adds points to a challenge pass and pays out its rewards. Collecting changes only the points and
 * the level, while redeeming spreads one reward over the work manager, the inventory and the
 * bubbles and then records it as taken.
 */
#include "engine/logic/liveops/ChallengePassLogic.h"

#include "engine/data/liveops/ChallengePassData.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::ChallengePassLogic {
namespace {

// Acts on infinite energy alone and passes over other types. Each entry's minutes run from now,
// not from the end of an earlier buff.
void GrantCustomRewards(const ChallengePassReward& reward, WorkManager& workManager) {
    for (const CustomChallengePassReward& custom : reward.customChallengePassRewards) {
        if (custom.customRewardType == CustomChallengePassRewardType::INFINITE_ENERGY) {
            const Ref<InfiniteEnergyBuff> buff = MakeRef<InfiniteEnergyBuff>();
            buff->buffExpiration = TimeWrapper::UtcNow().AddMinutes(custom.value);
            workManager.AddEnergyBuff(buff);
        }
    }
}

} // namespace

void CollectChallengePassPoint(ChallengePassProgress& progress, int points) {
    progress.totalPointsGained = SaturatingAdd(progress.totalPointsGained, points);
    progress.currentPoints = SaturatingAdd(progress.currentPoints, points);

    // The total keeps what the level-up deducts from currentPoints: 80 points plus 50 against a
    // requirement of 100 leave 30 and one level more. Without a next row the points just add up.
    const Ptr<const ChallengePassRewardRow> next = progress.NextRewardRow();
    if (next && progress.currentPoints >= next->pointsRequired) {
        progress.currentPoints -= next->pointsRequired;
        ++progress.currentLevel;
    }
}

void RedeemReward(ChallengePassProgress& progress, ChallengePassProgress::ChallengePassRewardStatus& status,
                  std::vector<Ref<GridItemBubble>>& bubbles, Inventory& inventory, WorkManager& workManager,
                  MissionContainer& missions, const ClaimMissionRewardParameters& parameters) {
    const ChallengePassReward& reward = *status.reward;
    // Only the free track's reward carries the row's energy.
    if (!status.premium) {
        workManager.AddEnergy(status.rewardRow->energyGained);
    }
    GrantCustomRewards(reward, workManager);
    MissionReport(missions).Earn(inventory, reward.resourceRewards).Claim(parameters);
    GridItemBubble::AddTo(bubbles, reward.gridItemRewards);

    (status.premium ? progress.redeemedPremium : progress.redeemedFreemium).at(status.index) = true;
    // The caller's status is updated along with the stored flag, so the two agree.
    status.status = ChallengePassProgress::RewardStatus::Redeemed;
}

} // namespace Velmor::ChallengePassLogic
