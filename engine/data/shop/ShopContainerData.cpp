/*
 * Maps a furniture type to the storage figures that apply to it. The two lookups treat other types
 * differently: the one for levels returns null, so a caller can use it to probe, while the one for
 * base capacity throws. A new container type needs a case in both.
 */
#include "engine/data/shop/ShopContainerData.h"

#include "core/Format.h"
#include "core/Type.h"

namespace Velmor {

void ShopContainerData::Describe(Type<ShopContainerData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Grid")
        .Field("ArcanaBaseCapacity", &ShopContainerData::ArcanaBaseCapacity)
        .Field("AlchemyBaseCapacity", &ShopContainerData::AlchemyBaseCapacity)
        .Field("TrinketBaseCapacity", &ShopContainerData::TrinketBaseCapacity)
        .Field("MaterialBaseCapacity", &ShopContainerData::MaterialBaseCapacity)
        .Field("ShopContainerCapacityLevels", &ShopContainerData::ShopContainerCapacityLevels)
        .Field("MaterialContainerCapacityLevels", &ShopContainerData::MaterialContainerCapacityLevels);
}

Ptr<const std::vector<int>> ShopContainerData::GetCapacityLevels(FurnitureType type) const {
    switch (type) {
        case FurnitureType::ContainerArcana:
        case FurnitureType::ContainerAlchemy:
        // Arcana, alchemy and trinket containers share one list, so a change to it affects all
        // three. The pointer leads into this object and is no copy; it must not outlive the
        // object, nor be used to keep old values.
        case FurnitureType::ContainerTrinket: return &ShopContainerCapacityLevels;
        case FurnitureType::ContainerMaterial: return &MaterialContainerCapacityLevels;
        default: return nullptr;
    }
}

// The base capacities are separate for each kind, even where the levels are shared. Workbenches
// and `None` end in the exception.
int ShopContainerData::GetBaseCapacity(FurnitureType type) const {
    switch (type) {
        case FurnitureType::ContainerArcana: return ArcanaBaseCapacity;
        case FurnitureType::ContainerAlchemy: return AlchemyBaseCapacity;
        case FurnitureType::ContainerTrinket: return TrinketBaseCapacity;
        case FurnitureType::ContainerMaterial: return MaterialBaseCapacity;
        default: throw ArgumentException(Format("Unsupported Container Type {0}!", type));
    }
}

} // namespace Velmor
