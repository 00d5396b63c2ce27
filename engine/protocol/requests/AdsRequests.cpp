/*
 * Registers the fields of the ad messages, and builds the speed-up request from an ad reward. Both
 * requests take in the envelope through Base before their own fields, while the attribution
 * message has only its text.
 */
#include "engine/protocol/requests/AdsRequests.h"

#include "core/Type.h"
#include "engine/data/buyables/AdReward.h"

namespace Velmor {

void RedeemAdValidationData::Describe(Type<RedeemAdValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("AdRewardId", &RedeemAdValidationData::AdRewardId)
        .Field("TargetPlacement", &RedeemAdValidationData::TargetPlacement)
        .Field("GenericIdentifier", &RedeemAdValidationData::GenericIdentifier)
        .Field("GenericPoint", &RedeemAdValidationData::GenericPoint);
}

void GridItemAdSpeedUpValidationData::Describe(Type<GridItemAdSpeedUpValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("adRewardId", &GridItemAdSpeedUpValidationData::adRewardId)
        .Field("tilePos", &GridItemAdSpeedUpValidationData::tilePos);
}

// Reads the Id straight from adReward, which therefore must not be null. The request keeps the
// number, not the reward.
GridItemAdSpeedUpValidationData::GridItemAdSpeedUpValidationData(Point tilePos, Ptr<const AdReward> adReward)
    : adRewardId(adReward->Id), tilePos(tilePos) {}

void AppsFlyerData::Describe(Type<AppsFlyerData>& type) {
    type.Field("jsonMessage", &AppsFlyerData::jsonMessage);
}

} // namespace Velmor
