#pragma once

#include "engine/data/shop/ShopEnums.h"
#include "engine/state/shop/PlacedShopObject.h"

namespace Velmor {

class FurnitureInventory;
class ResourceLimitContainer;
class ShopGrid;

/// One rule for each change that the player makes to the furniture, whatever its kind: a container also keeps the
/// storage that it gives and a workbench its copy in the furniture inventory, while the rest only stand on the plan.
/// Rooms have rules of their own in ShopGridLogic.h, and like no type at all are refused with an exception.
namespace ShopGridLogic {

/// None for what is not a piece on the main floor, such as a carpet or a decoration on the wall.
FurnitureType FurnitureTypeOf(const PlacedShopObject& placeable);

void ApplyPlaceRule(const Ref<PlacedShopObject>& placed, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory,
                    ResourceLimitContainer& resourceLimits);
void ApplyMoveRule(FurnitureType furniture, Point from, Point to, ShopOrientation orientation, PlaceableType type,
                   ShopGrid& shopGrid, FurnitureInventory& furnitureInventory);
void ApplyRemoveRule(FurnitureType furniture, Point position, PlaceableType type, ShopGrid& shopGrid,
                     FurnitureInventory& furnitureInventory, ResourceLimitContainer& resourceLimits);

} // namespace ShopGridLogic

} // namespace Velmor
