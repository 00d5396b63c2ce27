#pragma once

#include <vector>

#include "engine/data/base/BaseData.h"
#include "engine/data/shop/ShopEnums.h"

namespace Velmor {

/// How much the shop stores by itself, and how much each placed container adds.
class ShopContainerData final : public SingletonBaseData<ShopContainerData> {
public:
    static void Describe(Type<ShopContainerData>& type);

    /// By upgrade level. None for what is no container.
    Ptr<const std::vector<int>> GetCapacityLevels(FurnitureType type) const;
    /// Throws for what is no container.
    int GetBaseCapacity(FurnitureType type) const;

    int ArcanaBaseCapacity = 0;
    int AlchemyBaseCapacity = 0;
    int TrinketBaseCapacity = 0;
    int MaterialBaseCapacity = 0;
    std::vector<int> ShopContainerCapacityLevels;
    std::vector<int> MaterialContainerCapacityLevels;
};

} // namespace Velmor
