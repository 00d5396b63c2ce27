/*
 * Registers the bought item's number as the single field added to the base response.
 */
#include "engine/protocol/responses/BuyableResponses.h"

#include "core/Type.h"

namespace Velmor {

void PurchaseBuyableServerResponse::Describe(Type<PurchaseBuyableServerResponse>& type) {
    type.Base<BaseResponse>().Field("buyableID", &PurchaseBuyableServerResponse::buyableID);
}

} // namespace Velmor
