/*
 * Maps the fields of ad rewards to the names they have in the data, with a further reference for
 * rewards that give a relic pack.
 */
#include "engine/data/buyables/AdReward.h"

#include "core/Type.h"
#include "engine/data/buyables/RelicPackData.h"

namespace Velmor {

void AdReward::Describe(Type<AdReward>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Ads")
        .Field("redeemType", &AdReward::redeemType)
        .Field("rewardValue", &AdReward::rewardValue)
        .Field("adCooldownHours", &AdReward::adCooldownHours)
        .Field("placementName", &AdReward::placementName);
}

void RelicPackAdReward::Describe(Type<RelicPackAdReward>& type) {
    // Naming AdReward as the base links to its description, so the shared fields are not listed
    // again.
    type.Base<AdReward>()
        .Namespace("Velmor.KettlewickEngine.Data.Ads")
        .Field("relicPackData", &RelicPackAdReward::relicPackData);
}

} // namespace Velmor
