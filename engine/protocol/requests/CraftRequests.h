#pragma once

#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

/// Starts a craft in the first empty slot.
struct StartCraftValidationData final : BaseValidationData {
    static void Describe(Type<StartCraftValidationData>& type);

    StartCraftValidationData() = default;
    explicit StartCraftValidationData(int craftRecipeId) : craftRecipeId(craftRecipeId) {}

    int craftRecipeId = 0;
};

/// Collects the goods of a slot.
struct CompleteCraftValidationData final : BaseValidationData {
    static void Describe(Type<CompleteCraftValidationData>& type);

    CompleteCraftValidationData() = default;
    explicit CompleteCraftValidationData(int64_t craftSlotId) : craftSlotId(craftSlotId) {}

    int64_t craftSlotId = 0;
};

/// Buys the next craft slot.
struct UnlockNextCraftSlotValidationData final : BaseValidationData {
    static void Describe(Type<UnlockNextCraftSlotValidationData>& type);

    UnlockNextCraftSlotValidationData() = default;
    explicit UnlockNextCraftSlotValidationData(bool isPremiumCost) : isPremiumCost(isPremiumCost) {}

    bool isPremiumCost = false;
};

/// A material for research. The client sends none of the three research requests.
struct DeliverMaterialValidationData final : BaseValidationData {
    static void Describe(Type<DeliverMaterialValidationData>& type);

    DeliverMaterialValidationData() = default;
    explicit DeliverMaterialValidationData(int materialId) : materialId(materialId) {}

    int materialId = 0;
};

/// Asks for the recipes that research has brought within reach.
struct DiscoverNewRecipesValidationData final : BaseValidationData {
    static void Describe(Type<DiscoverNewRecipesValidationData>& type);
};

/// Opens a research box.
struct OpenRecipeBoxValidationData final : BaseValidationData {
    static void Describe(Type<OpenRecipeBoxValidationData>& type);

    OpenRecipeBoxValidationData() = default;
    explicit OpenRecipeBoxValidationData(int boxTier) : researchBoxIndex(boxTier) {}

    int researchBoxIndex = 0;
};

} // namespace Velmor
