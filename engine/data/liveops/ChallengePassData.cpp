/*
 * Names the fields through which the design data of a challenge pass is described, from the pass
 * down to single rewards. A ChallengePassData points to its reward table and its challenges; the
 * table holds rows, and each row has a free and a premium side. The names given here must match
 * the keys in the data.
 */
#include "engine/data/liveops/ChallengePassData.h"

#include "core/Type.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/liveops/ChallengePassChallenge.h"

namespace Velmor {

void CustomChallengePassReward::Describe(Type<CustomChallengePassReward>& type) {
    type.Field("customRewardType", &CustomChallengePassReward::customRewardType)
        .Field("value", &CustomChallengePassReward::value);
}

void ChallengePassReward::Describe(Type<ChallengePassReward>& type) {
    type.Field("resourceRewards", &ChallengePassReward::resourceRewards)
        .Field("gridItemRewards", &ChallengePassReward::gridItemRewards)
        .Field("customChallengePassRewards", &ChallengePassReward::customChallengePassRewards);
}

// Since the points count from the row before, rows of 10, 20 and 30 are reached at totals of 10,
// 30 and 60.
void ChallengePassRewardRow::Describe(Type<ChallengePassRewardRow>& type) {
    type.Field("pointsRequired", &ChallengePassRewardRow::pointsRequired)
        .Field("energyGained", &ChallengePassRewardRow::energyGained)
        .Field("freeRewards", &ChallengePassRewardRow::freeRewards)
        .Field("premiumReward", &ChallengePassRewardRow::premiumReward);
}

void ChallengePassRewardTable::Describe(Type<ChallengePassRewardTable>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.LiveOps")
        .Field("rewardRows", &ChallengePassRewardTable::rewardRows);
}

// The buyable and the reward table are declared optional, and both pointers start out null, so
// test them before use.
void ChallengePassData::Describe(Type<ChallengePassData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.LiveOps")
        .OptionalField("premiumBuyable", &ChallengePassData::premiumBuyable)
        .OptionalField("rewardTable", &ChallengePassData::rewardTable)
        .Field("challengeComponents", &ChallengePassData::challengeComponents);
}

} // namespace Velmor
