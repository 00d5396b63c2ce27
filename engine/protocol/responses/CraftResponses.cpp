#include "engine/protocol/responses/CraftResponses.h"

#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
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
            // The answer fills the slot that the client holds for it: nothing of it can be taken without its goods
            // and a time at which they are ready. The end of time is the mark of a craft still waiting for its answer.
            if (answer.status == ResponseStatus::OK) {
                CraftSlot::CheckGoods("answer's randomedQuality", answer.randomedQuality, "answer's craftAmount",
                                      answer.craftAmount);
                if (answer.completionTime >= TimeWrapper::MaxValue) {
                    RecordChecks::Refuse("answer's completionTime", "is the end of time, which no craft reaches");
                }
            }
        });
}

void CompleteCraftServerResponse::Describe(Type<CompleteCraftServerResponse>& type) {
    type.Base<BaseResponse>().Field("craftedResourceRecordId", &CompleteCraftServerResponse::craftedResourceRecordId);
}

void UnlockNextCraftSlotServerResponse::Describe(Type<UnlockNextCraftSlotServerResponse>& type) {
    // The bought slot is the whole of the answer: one that is missing, or that fails the check of every slot, is
    // refused with it.
    type.Base<BaseResponse>()
        .Field("craftSlot", &UnlockNextCraftSlotServerResponse::craftSlot)
        .AfterRead([](const UnlockNextCraftSlotServerResponse& answer) {
            if (answer.status != ResponseStatus::OK) {
                return;
            }
            if (!answer.craftSlot) {
                RecordChecks::Refuse("answer's craftSlot", "is missing");
            }
            if (const std::optional<std::string> fault = answer.craftSlot->Fault()) {
                throw RecordChecks::BadRecord(*fault);
            }
        });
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
