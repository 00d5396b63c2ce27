/*
 * Binds a redeem code, its gift and its redemption to their names in the data, and lists the codes
 * that the live data registry holds.
 */
#include "engine/data/liveops/RedeemCodeLiveData.h"

#include "core/Type.h"
#include "engine/data/liveops/LiveDataRegistry.h"

namespace Velmor {

void RedeemCodeLiveData::Describe(Type<RedeemCodeLiveData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.LiveData.LiveOps")
        .Field("Version", &RedeemCodeLiveData::Version)
        .Field("redeemCodeAmountData", &RedeemCodeLiveData::redeemCodeAmountData)
        .Field("redeemCode", &RedeemCodeLiveData::redeemCode)
        .Field("redeemedBy", &RedeemCodeLiveData::redeemedBy)
        .Field("redeemTime", &RedeemCodeLiveData::redeemTime);
}

// Asks the registry at each call, as no list is kept here.
std::vector<Ref<const RedeemCodeLiveData>> RedeemCodeLiveData::AllRedeemCodes() {
    return LiveDataRegistry::Registered<RedeemCodeLiveData>();
}

} // namespace Velmor
