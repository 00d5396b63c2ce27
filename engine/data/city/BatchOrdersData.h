#pragma once

#include "engine/data/resources/Resource.h"

namespace Velmor {

/// Describes the goods that a big order may ask for.
class AllianceBigOrderDefiner final : public BaseData<AllianceBigOrderDefiner> {
public:
    static void Describe(Type<AllianceBigOrderDefiner>& type);

    /// 0 unless the definer names one recipe.
    int CraftRecipeId() const;

    /// The kinds of goods allowed, or `None` to name one recipe.
    ResourceSubType craftSubcategory{};
    /// The lowest tier, or the Id of the one recipe.
    int craftTier = 0;
    /// 0 for no upper bound.
    int maxCraftTier = 0;
    int minAmount = 0;
    int maxAmount = 0;
};

/// A group of like big orders within a building's batch.
struct BatchOrdersData {
    static void Describe(Type<BatchOrdersData>& type);

    int amountOrdersToCreate = 0;
    int tokensPerOrder = 0;
    ItemQuality itemQuality{};
    /// The orders ask for silver in place of goods.
    bool cashOrders = false;
    int cashPerOrder = 0;
    /// The orders are replaced only when the building's level changes.
    bool persistOrders = false;
    std::vector<Ptr<const AllianceBigOrderDefiner>> bigOrderDefiners;
};

} // namespace Velmor
