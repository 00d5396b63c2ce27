#include "engine/logic/shop/FurnitureRules.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "engine/logic/shop/ShopGridLogic.h"

namespace Velmor::ShopGridLogic {
namespace {

void RefuseUnsupported(PlaceableType type) {
    if (type == PlaceableType::None || type == PlaceableType::Module) {
        throw ArgumentException(Format("Attempted to place unsupported placeable type {0}.", type));
    }
}

} // namespace

FurnitureType FurnitureTypeOf(const PlacedShopObject& placeable) {
    const Ptr<const PlacedMainFloorShopObject> piece = As<PlacedMainFloorShopObject>(&placeable);
    return piece && piece->BaseShopObject() ? piece->BaseShopObject()->FurnitureType : FurnitureType::None;
}

void ApplyPlaceRule(const Ref<PlacedShopObject>& placed, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory,
                    ResourceLimitContainer& resourceLimits) {
    RefuseUnsupported(placed->GetPlaceableType());
    const FurnitureType furniture = FurnitureTypeOf(*placed);
    if (ContainerTypeHelpers::IsContainer(furniture)) {
        PlaceContainer(Cast<PlacedMainFloorShopObject>(placed), shopGrid, furnitureInventory, resourceLimits);
    } else if (ContainerTypeHelpers::IsWorkbench(furniture)) {
        PlaceWorkbench(Cast<PlacedMainFloorShopObject>(placed), shopGrid, furnitureInventory);
    } else {
        PlaceFurniture(placed, shopGrid, furnitureInventory);
    }
}

void ApplyMoveRule(FurnitureType furniture, Point from, Point to, ShopOrientation orientation, PlaceableType type,
                   ShopGrid& shopGrid, FurnitureInventory& furnitureInventory) {
    RefuseUnsupported(type);
    if (ContainerTypeHelpers::IsContainer(furniture)) {
        MoveContainer(from, to, orientation, shopGrid, furnitureInventory);
    } else if (ContainerTypeHelpers::IsWorkbench(furniture)) {
        MoveWorkbench(from, to, orientation, shopGrid, furnitureInventory);
    } else {
        MoveFurniture(from, to, orientation, type, shopGrid);
    }
}

void ApplyRemoveRule(FurnitureType furniture, Point position, PlaceableType type, ShopGrid& shopGrid,
                     FurnitureInventory& furnitureInventory, ResourceLimitContainer& resourceLimits) {
    RefuseUnsupported(type);
    if (ContainerTypeHelpers::IsContainer(furniture)) {
        RemoveContainer(position, shopGrid, furnitureInventory, resourceLimits);
    } else if (ContainerTypeHelpers::IsWorkbench(furniture)) {
        RemoveWorkbench(position, shopGrid, furnitureInventory);
    } else {
        RemoveFurniture(position, type, shopGrid, furnitureInventory);
    }
}

} // namespace Velmor::ShopGridLogic
