#include "engine/protocol/responses/CraftResponses.h"

#include "core/Type.h"
#include "engine/state/base/RecordChecks.h"
#include "engine/state/craft/CraftSlot.h"

namespace Velmor {

void StartCraftServerResponse::Describe(Type<StartCraftServerResponse>& type) {
    type.Base<BaseResponse>()
        .Field("previouslyCrafted", &StartCraftServerResponse::previouslyCrafted)
        .Field("completionTime", &StartCraftServerResponse::completionTime)
        .Field("craftSlotId", &StartCraftServerResponse::craftSlotId)
        .Field("randomedQuality", &StartCraftServerResponse::randomedQuality)
        .Field("craftAmount", &StartCraftServerResponse::craftAmount)
        .Field("refundCost", &StartCraftServerResponse::refundCost)
        .AfterRead([](const StartCraftServerResponse& answer) {
            if (answer.status == ResponseStatus::OK) {
                RecordChecks::Named("answer's randomedQuality", answer.randomedQuality);
                RecordChecks::Within("answer's craftAmount", answer.craftAmount, 1, INT32_MAX);
            }
        });
}

void CompleteCraftServerResponse::Describe(Type<CompleteCraftServerResponse>& type) {
    type.Base<BaseResponse>().Field("craftedResourceRecordId", &CompleteCraftServerResponse::craftedResourceRecordId);
}

void UnlockNextCraftSlotServerResponse::Describe(Type<UnlockNextCraftSlotServerResponse>& type) {
    type.Base<BaseResponse>().Field("craftSlot", &UnlockNextCraftSlotServerResponse::craftSlot);
}

void DeliverMaterialResponse::Describe(Type<DeliverMaterialResponse>& type) {
    type.Base<BaseResponse>().Field("couldDeliver", &DeliverMaterialResponse::couldDeliver);
}

void DiscoverNewRecipesResponse::Describe(Type<DiscoverNewRecipesResponse>& type) {
    type.Base<BaseResponse>().Field("discoveredRecipeIds", &DiscoverNewRecipesResponse::discoveredRecipeIds);
}

void OpenRecipeBoxResponse::Describe(Type<OpenRecipeBoxResponse>& type) {
    type.Base<BaseResponse>().Field("unlockedCraftRecipeId", &OpenRecipeBoxResponse::unlockedCraftRecipeId);
}

} // namespace Velmor
