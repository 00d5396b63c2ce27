/*
 * Registers the fields of the crafting and research requests, each with the envelope first and at
 * most one value of its own.
 */
#include "engine/protocol/requests/CraftRequests.h"

#include "core/Type.h"

namespace Velmor {

void StartCraftValidationData::Describe(Type<StartCraftValidationData>& type) {
    type.Base<BaseValidationData>().Field("craftRecipeId", &StartCraftValidationData::craftRecipeId);
}

// A slot is named by a 64-bit number, while recipes and materials are plain ints, so do not narrow
// it on the way here.
void CompleteCraftValidationData::Describe(Type<CompleteCraftValidationData>& type) {
    type.Base<BaseValidationData>().Field("craftSlotId", &CompleteCraftValidationData::craftSlotId);
}

void UnlockNextCraftSlotValidationData::Describe(Type<UnlockNextCraftSlotValidationData>& type) {
    type.Base<BaseValidationData>().Field("isPremiumCost", &UnlockNextCraftSlotValidationData::isPremiumCost);
}

void DeliverMaterialValidationData::Describe(Type<DeliverMaterialValidationData>& type) {
    type.Base<BaseValidationData>().Field("materialId", &DeliverMaterialValidationData::materialId);
}

void DiscoverNewRecipesValidationData::Describe(Type<DiscoverNewRecipesValidationData>& type) {
    type.Base<BaseValidationData>();
}

// The constructor calls this value boxTier but stores it unchanged: a boxTier of 2 becomes a
// researchBoxIndex of 2.
void OpenRecipeBoxValidationData::Describe(Type<OpenRecipeBoxValidationData>& type) {
    type.Base<BaseValidationData>().Field("researchBoxIndex", &OpenRecipeBoxValidationData::researchBoxIndex);
}

} // namespace Velmor
