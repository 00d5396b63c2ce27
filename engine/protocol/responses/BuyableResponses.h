/*
 * Pairs a response status with the number of a buyable, which stays 0 when only the status is
 * given.
 */
#pragma once

#include "engine/protocol/BaseResponse.h"

namespace Velmor {

/// The buyable that was bought.
struct PurchaseBuyableServerResponse final : BaseResponse {
    static void Describe(Type<PurchaseBuyableServerResponse>& type);

    using BaseResponse::BaseResponse;
    PurchaseBuyableServerResponse(ResponseStatus status, int buyableID) : BaseResponse(status), buyableID(buyableID) {}

    int buyableID = 0;
};

} // namespace Velmor
