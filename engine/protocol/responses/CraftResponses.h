/*
 * Holds the answers to craft and research requests, each a response status plus a few fields of
 * its own. Through the inherited constructors an answer can be made from a status alone, and its
 * fields then keep their initial values. Two of the answers, for a started craft and for a bought
 * slot, are also checked after they are read, but only when the status is OK. Look at the status
 * first, therefore, before relying on any other field.
 */
#pragma once

#include <vector>

#include "core/time/DateTime.h"
#include "engine/data/resources/Resource.h"
#include "engine/protocol/BaseResponse.h"

namespace Velmor {

class CraftSlot;

/// The outcome of a craft that was started.
struct StartCraftServerResponse final : BaseResponse {
    static void Describe(Type<StartCraftServerResponse>& type);

    using BaseResponse::BaseResponse;
    StartCraftServerResponse(ResponseStatus status, DateTime previouslyCrafted, DateTime completionTime,
                             int64_t craftSlotId, ItemQuality randomedQuality, int craftAmount, bool refundCost)
        : BaseResponse(status),
          previouslyCrafted(previouslyCrafted),
          completionTime(completionTime),
          craftSlotId(craftSlotId),
          randomedQuality(randomedQuality),
          craftAmount(craftAmount),
          refundCost(refundCost) {}

    DateTime previouslyCrafted;
    // With status OK, a value equal to or beyond TimeWrapper::MaxValue is refused on reading,
    // because that value marks a craft still waiting for its answer.
    DateTime completionTime;
    int64_t craftSlotId = 0;
    // Checked together with craftAmount by CraftSlot::CheckGoods when the status is OK. With any
    // other status the pair is not checked and may still be None and 0.
    ItemQuality randomedQuality = ItemQuality::None;
    int craftAmount = 0;
    bool refundCost = false;
};

/// The inventory record that took the collected goods.
struct CompleteCraftServerResponse final : BaseResponse {
    static void Describe(Type<CompleteCraftServerResponse>& type);

    using BaseResponse::BaseResponse;
    CompleteCraftServerResponse(ResponseStatus status, int64_t craftedResourceRecordId)
        : BaseResponse(status), craftedResourceRecordId(craftedResourceRecordId) {}

    int64_t craftedResourceRecordId = 0;
};

/// The slot that was bought.
struct UnlockNextCraftSlotServerResponse final : BaseResponse {
    static void Describe(Type<UnlockNextCraftSlotServerResponse>& type);

    using BaseResponse::BaseResponse;
    UnlockNextCraftSlotServerResponse(ResponseStatus status, Ref<CraftSlot> craftSlot)
        : BaseResponse(status), craftSlot(std::move(craftSlot)) {}

    // Null is refused on reading when the status is OK, and so is a slot whose Fault() reports a
    // problem. With any other status it can be null, so test the status before using it.
    Ref<CraftSlot> craftSlot;
};

/// Whether research took a material. The client asks for none of the three research answers.
struct DeliverMaterialResponse final : BaseResponse {
    static void Describe(Type<DeliverMaterialResponse>& type);

    using BaseResponse::BaseResponse;
    DeliverMaterialResponse(ResponseStatus status, bool couldDeliver)
        : BaseResponse(status), couldDeliver(couldDeliver) {}

    bool couldDeliver = false;
};

/// The recipes that research has discovered.
struct DiscoverNewRecipesResponse final : BaseResponse {
    static void Describe(Type<DiscoverNewRecipesResponse>& type);

    using BaseResponse::BaseResponse;
    DiscoverNewRecipesResponse(ResponseStatus status, std::vector<int> discoveredRecipeIds)
        : BaseResponse(status), discoveredRecipeIds(std::move(discoveredRecipeIds)) {}

    std::vector<int> discoveredRecipeIds;
};

/// The recipe that a research box unlocked.
struct OpenRecipeBoxResponse final : BaseResponse {
    static void Describe(Type<OpenRecipeBoxResponse>& type);

    using BaseResponse::BaseResponse;
    OpenRecipeBoxResponse(ResponseStatus status, int unlockedCraftRecipeId)
        : BaseResponse(status), unlockedCraftRecipeId(unlockedCraftRecipeId) {}

    int unlockedCraftRecipeId = 0;
};

} // namespace Velmor
