#include "engine/logic/shop/ShopGridLogic.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceLimitContainer.h"

namespace Velmor::ShopGridLogic {
namespace {

using ContainerTypeHelpers::IsContainer;
using ContainerTypeHelpers::IsNone;
using ContainerTypeHelpers::IsWorkbench;
using PlacedStatus = FurnitureInventory::PlacedStatus;

constexpr std::string_view NotAContainer = "Tried to remove non-container {0} of type {1} as a container.";
constexpr std::string_view Desync =
    "Desync in shop grid and furniture inventory: found {0} with ID {1} on grid, but not in furniture inventory!";

FurnitureType FurnitureTypeOf(const PlacedShopObject& object) {
    const Ptr<const PlacedMainFloorShopObject> onFloor = As<PlacedMainFloorShopObject>(&object);
    return onFloor ? onFloor->BaseShopObject()->FurnitureType : FurnitureType::None;
}

/// What is only counted in the furniture inventory.
bool IsPlainFurniture(const PlacedShopObject& object) {
    return object.GetPlaceableType() != PlaceableType::Module && IsNone(FurnitureTypeOf(object));
}

void RequirePlainFurniture(const PlacedShopObject& object, std::string_view verb) {
    if (object.GetPlaceableType() == PlaceableType::Module) {
        throw ArgumentException(Format("Tried to {0} placeable type Module as furniture.", verb));
    }
    if (!IsPlainFurniture(object)) {
        throw ArgumentException(
            Format("Tried to {0} non-furniture shop object of type {1} as furniture.", verb, FurnitureTypeOf(object)));
    }
}

template <class Kind>
Ref<Kind> RequireOnTile(Point tile, const ShopGrid& shopGrid) {
    return Cast<Kind>(shopGrid.RequirePlaceableOnTile(tile, Kind::placeableType));
}

ResourceAmount CostOf(const PlacedModule& module) {
    return CurrencyAmount(FloorTileResource(), CountOf(module.GetLocalOccupiedTiles()));
}

void MarkPlaced(UpgradableShopObject& owned, Point position) {
    owned.placed = true;
    owned.positionOnGrid = position;
}

void MarkUnplaced(UpgradableShopObject& owned) {
    owned.placed = false;
    owned.positionOnGrid = {};
}

/// The owned container or workbench behind an object of that type on the plan, if there is one.
Ref<UpgradableShopObject> FindOwned(FurnitureType type, Point position, const FurnitureInventory& furnitureInventory) {
    return IsWorkbench(type) ? furnitureInventory.GetWorkbench(type)
                             : furnitureInventory.GetContainerOnPosition(std::nullopt, position);
}

void Relocate(const Ref<PlacedShopObject>& object, Point to, ShopOrientation orientation, ShopGrid& shopGrid) {
    shopGrid.Remove(object, object->GetPlaceableType());
    object->SetPosition(to);
    object->SetOrientation(orientation);
    shopGrid.Place(object, object->GetPlaceableType());
}

void RelocateUpgradable(const Ref<PlacedMainFloorShopObject>& object, Point to, ShopOrientation orientation,
                        ShopGrid& shopGrid, FurnitureInventory& furnitureInventory) {
    const Point from = object->Position();
    Relocate(object, to, orientation, shopGrid);
    MoveShopObjectInFurnitureInventory(from, to, FurnitureTypeOf(*object), furnitureInventory);
}

/// `position` is where the furniture inventory last knew the object to stand.
void PutAway(const PlacedShopObject& object, Point position, FurnitureInventory& furnitureInventory,
             ResourceLimitContainer& resourceLimits) {
    const FurnitureType type = FurnitureTypeOf(object);
    if (IsContainer(type)) {
        PutContainerInFurnitureInventory(type, position, furnitureInventory, resourceLimits);
    } else if (IsWorkbench(type)) {
        PutWorkbenchInFurnitureInventory(type, furnitureInventory);
    } else {
        PutFurnitureInFurnitureInventory(object.BasePlaceableId, furnitureInventory);
    }
}

} // namespace

Ptr<const Resource> FloorTileResource() {
    return Resource::instances[std::string_view("floortile")];
}

int FloorTilesHeld(const Inventory& inventory) {
    return inventory.GetAmount(FloorTileResource());
}

void UpdateStorageCap(FurnitureType containerType, const FurnitureInventory& furnitureInventory,
                      ResourceLimitContainer& resourceLimits) {
    resourceLimits.SetMaxAmount(containerType, furnitureInventory.GetContainerCapacity(containerType));
}

Ref<UpgradableShopObject> AddContainer(Ptr<const MainFloorShopObject> container,
                                       FurnitureInventory& furnitureInventory) {
    return furnitureInventory.AddContainer(container);
}

Ref<UpgradableShopObject> AddWorkbench(Ptr<const MainFloorShopObject> workbench,
                                       FurnitureInventory& furnitureInventory) {
    return furnitureInventory.AddWorkbench(workbench);
}

void AddFurniture(Ptr<const ShopObjectData> shopObject, FurnitureInventory& furnitureInventory) {
    furnitureInventory.AddFurniture(shopObject->Id);
}

bool CanPlaceContainer(const Ref<PlacedMainFloorShopObject>& container, const ShopGrid& shopGrid,
                       const FurnitureInventory& furnitureInventory) {
    const FurnitureType type = FurnitureTypeOf(*container);
    return IsContainer(type) && furnitureInventory.ShopContainerCount(type, PlacedStatus::NonPlaced) > 0 &&
           shopGrid.CanPlace(container, PlaceableType::MainFloor);
}

bool CanPlaceWorkbench(const Ref<PlacedMainFloorShopObject>& workbench, const ShopGrid& shopGrid,
                       const FurnitureInventory& furnitureInventory) {
    const FurnitureType type = FurnitureTypeOf(*workbench);
    const Ref<UpgradableShopObject> owned = IsWorkbench(type) ? furnitureInventory.GetWorkbench(type) : nullptr;
    return owned && !owned->placed && shopGrid.CanPlace(workbench, PlaceableType::MainFloor);
}

bool CanPlaceFurniture(const Ref<PlacedShopObject>& furniture, const ShopGrid& shopGrid,
                       const FurnitureInventory& furnitureInventory) {
    return IsPlainFurniture(*furniture) && furnitureInventory.CanPlaceFurniture(furniture->BasePlaceableId) &&
           shopGrid.CanPlace(furniture, furniture->GetPlaceableType());
}

bool CanPlaceModule(const Ref<PlacedModule>& module, const ShopGrid& shopGrid) {
    return shopGrid.CanPlace(module, PlaceableType::Module);
}

bool CanAffordModule(const Ref<PlacedModule>& module, const Inventory& inventory) {
    return FloorTilesHeld(inventory) >= CostOf(*module).amount;
}

void PlaceContainer(Ref<PlacedMainFloorShopObject> container, ShopGrid& shopGrid,
                    FurnitureInventory& furnitureInventory, ResourceLimitContainer& resourceLimits) {
    const FurnitureType type = FurnitureTypeOf(*container);
    if (IsNone(type)) {
        throw ArgumentException(Format("Tried to place non-container ShopObject of type {0} as a container", type));
    }
    const auto owned = furnitureInventory.GetHighestLevelShopContainer(type, PlacedStatus::NonPlaced);
    if (!owned) {
        throw InvalidOperationException("No shop container is available in inventory to place");
    }
    MarkPlaced(*owned, container->Position());
    UpdateStorageCap(type, furnitureInventory, resourceLimits);
    shopGrid.Place(container, PlaceableType::MainFloor);
}

void PlaceWorkbench(Ref<PlacedMainFloorShopObject> workbench, ShopGrid& shopGrid,
                    FurnitureInventory& furnitureInventory) {
    const FurnitureType type = FurnitureTypeOf(*workbench);
    if (!IsWorkbench(type)) {
        throw ArgumentException(Format("Tried to place furniture of type {0} as workbench.", type));
    }
    const Ref<UpgradableShopObject> owned = furnitureInventory.GetWorkbench(type);
    if (!owned) {
        throw InvalidOperationException(Format("Workbench of type {0} has not been bought.", type));
    }
    if (owned->placed) {
        throw InvalidOperationException(Format("Workbench of type {0} has already been placed.", type));
    }
    MarkPlaced(*owned, workbench->Position());
    shopGrid.Place(workbench, PlaceableType::MainFloor);
}

void PlaceFurniture(Ref<PlacedShopObject> furniture, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory) {
    RequirePlainFurniture(*furniture, "place");
    furnitureInventory.PlaceFurniture(furniture->BasePlaceableId);
    shopGrid.Place(furniture, furniture->GetPlaceableType());
}

PlacedShopObjects PlaceModule(Ref<PlacedModule> module, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory,
                              Inventory& inventory, MissionContainer& missionContainer,
                              const ClaimMissionRewardParameters& claimParameters) {
    const ResourceAmount cost = CostOf(*module);
    inventory.RemoveResource(cost);
    const PlacedShopObjects displaced = shopGrid.PlaceModule(module);
    for (const Ref<PlacedShopObject>& decoration : displaced) {
        PutFurnitureInFurnitureInventory(decoration->BasePlaceableId, furnitureInventory);
    }
    MissionReport(missionContainer).Spent(cost).Claim(claimParameters);
    return displaced;
}

void MoveContainer(Point from, Point to, ShopOrientation orientation, ShopGrid& shopGrid,
                   FurnitureInventory& furnitureInventory) {
    const auto container = RequireOnTile<PlacedMainFloorShopObject>(from, shopGrid);
    if (const FurnitureType type = FurnitureTypeOf(*container); !IsContainer(type)) {
        throw InvalidOperationException(
            Format("Tried to move non-container furniture type {0} with ID {1} as container", type,
                   container->BasePlaceableId));
    }
    RelocateUpgradable(container, to, orientation, shopGrid, furnitureInventory);
}

void MoveWorkbench(Point from, Point to, ShopOrientation orientation, ShopGrid& shopGrid,
                   FurnitureInventory& furnitureInventory) {
    const auto workbench = RequireOnTile<PlacedMainFloorShopObject>(from, shopGrid);
    if (const FurnitureType type = FurnitureTypeOf(*workbench); !IsWorkbench(type)) {
        throw InvalidOperationException(
            Format("Tried to move non-workbench furniture type {0} with ID {1} as workbench", type,
                   workbench->BasePlaceableId));
    }
    RelocateUpgradable(workbench, to, orientation, shopGrid, furnitureInventory);
}

void MoveFurniture(Point from, Point to, ShopOrientation orientation, PlaceableType placeableType, ShopGrid& shopGrid) {
    const Ref<PlacedShopObject> furniture = shopGrid.RequirePlaceableOnTile(from, placeableType);
    RequirePlainFurniture(*furniture, "place");
    Relocate(furniture, to, orientation, shopGrid);
}

PlacedShopObjects MoveModule(Point from, Point to, ShopOrientation orientation, ShopGrid& shopGrid,
                             FurnitureInventory& furnitureInventory, ResourceLimitContainer& resourceLimits) {
    const auto module = RequireOnTile<PlacedModule>(from, shopGrid);
    const RemovedModule carried = shopGrid.RemoveModule(module);
    OrderedMap<Ref<PlacedShopObject>, Point> oldPositions;
    for (const Ref<PlacedShopObject>& object : carried.shopObjects) {
        oldPositions[object] = object->Position();
    }

    module->SetPosition(to);
    module->SetOrientation(orientation);
    const PlacedShopObjects displaced = shopGrid.PlaceModule(module, carried);
    for (const Ref<PlacedShopObject>& object : displaced) {
        PutAway(*object, oldPositions.GetOr(object, object->Position()), furnitureInventory, resourceLimits);
        oldPositions.erase(object);
    }
    MoveMultipleShopObjectsInFurnitureInventory(oldPositions, furnitureInventory);
    return displaced;
}

void MoveShopObjectInFurnitureInventory(Point from, Point to, FurnitureType furnitureType,
                                        FurnitureInventory& furnitureInventory) {
    if (IsNone(furnitureType)) {
        return;
    }
    const Ref<UpgradableShopObject> owned = FindOwned(furnitureType, from, furnitureInventory);
    if (!owned || !owned->placed) {
        throw InvalidOperationException(
            Format(Desync, "container", owned ? ToText(owned->mainFloorShopObject->Id) : "") +
            Format(" Tried to move from {0} to {1} with FurnitureType {2}", from, to, furnitureType));
    }
    owned->positionOnGrid = to;
}

void MoveMultipleShopObjectsInFurnitureInventory(const OrderedMap<Ref<PlacedShopObject>, Point>& oldPositions,
                                                 FurnitureInventory& furnitureInventory) {
    // All are found before any moves, because one may move to where another stood.
    std::vector<std::pair<Ref<UpgradableShopObject>, Point>> moves;
    for (const auto& [object, oldPosition] : oldPositions) {
        const FurnitureType type = FurnitureTypeOf(*object);
        if (IsNone(type)) {
            continue;
        }
        const Ref<UpgradableShopObject> owned = FindOwned(type, oldPosition, furnitureInventory);
        if (!owned || !owned->placed) {
            throw InvalidOperationException(
                Format(Desync, IsWorkbench(type) ? "workbench" : "container", object->BasePlaceableId));
        }
        moves.emplace_back(owned, object->Position());
    }
    for (const auto& [owned, position] : moves) {
        owned->positionOnGrid = position;
    }
}

bool CanRemoveContainer(Point tile, const ShopGrid& shopGrid, const FurnitureInventory&, const ResourceLimitContainer&,
                        const Inventory&) {
    const Ref<PlacedShopObject> container = shopGrid.GetPlaceableOnTile(tile, PlaceableType::MainFloor);
    if (container && !IsContainer(FurnitureTypeOf(*container))) {
        throw ArgumentException(Format(NotAContainer, container->ClassName(), FurnitureTypeOf(*container)));
    }
    return shopGrid.CanRemove(tile, PlaceableType::MainFloor);
}

bool CanRemoveWorkbench(Point tile, const ShopGrid& shopGrid, const FurnitureInventory&) {
    return shopGrid.CanRemove(tile, PlaceableType::MainFloor);
}

bool CanRemoveFurniture(Point tile, PlaceableType placeableType, const ShopGrid& shopGrid) {
    const Ref<PlacedShopObject> furniture = shopGrid.GetPlaceableOnTile(tile, placeableType);
    return furniture && IsPlainFurniture(*furniture) && shopGrid.CanRemove(furniture, placeableType);
}

bool CanRemoveModule(Point tile, const ShopGrid& shopGrid) {
    return shopGrid.CanRemove(tile, PlaceableType::Module);
}

bool CanRemoveObjectsOnModule(Point tile, const ShopGrid& shopGrid) {
    const Ref<PlacedModule> module = shopGrid.moduleGrid->GetRoomModuleOnTile(tile);
    return module && All(GetObjectsPlacedOnModule(module, shopGrid), [](const Ref<TilePlaceable>& object) {
               return ShopObjectData::GetInstance(object->BasePlaceableId)->canRemove;
           });
}

Ref<PlacedMainFloorShopObject> RemoveContainer(Point tile, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory,
                                               ResourceLimitContainer& resourceLimits) {
    const auto container = RequireOnTile<PlacedMainFloorShopObject>(tile, shopGrid);
    const FurnitureType type = FurnitureTypeOf(*container);
    if (!IsContainer(type)) {
        throw InvalidOperationException(Format(NotAContainer, container->ClassName(), type));
    }
    PutContainerInFurnitureInventory(type, container->Position(), furnitureInventory, resourceLimits);
    shopGrid.Remove(container, PlaceableType::MainFloor);
    return container;
}

Ref<PlacedMainFloorShopObject> RemoveWorkbench(Point tile, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory) {
    const auto workbench = RequireOnTile<PlacedMainFloorShopObject>(tile, shopGrid);
    const FurnitureType type = FurnitureTypeOf(*workbench);
    if (!IsWorkbench(type)) {
        throw ArgumentException(Format("Tried to remove furniture of type {0} as workbench.", type));
    }
    PutWorkbenchInFurnitureInventory(type, furnitureInventory);
    shopGrid.Remove(workbench, PlaceableType::MainFloor);
    return workbench;
}

Ref<PlacedShopObject> RemoveFurniture(Point tile, PlaceableType placeableType, ShopGrid& shopGrid,
                                      FurnitureInventory& furnitureInventory) {
    const Ref<PlacedShopObject> furniture = shopGrid.RequirePlaceableOnTile(tile, placeableType);
    RequirePlainFurniture(*furniture, "remove");
    PutFurnitureInFurnitureInventory(furniture->BasePlaceableId, furnitureInventory);
    shopGrid.Remove(furniture, placeableType);
    return furniture;
}

RemovedModule RemoveModule(Point tile, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory,
                           Inventory& inventory) {
    const auto module = RequireOnTile<PlacedModule>(tile, shopGrid);
    RemovedModule removed = shopGrid.RemoveModule(module);
    inventory.AddResource(CostOf(*module));
    for (const Ref<PlacedShopObject>& object : removed.shopObjects) {
        PutAway(*object, object->Position(), furnitureInventory, *inventory.resourceLimitContainer);
    }
    return removed;
}

void PutContainerInFurnitureInventory(FurnitureType furnitureType, Point tile, FurnitureInventory& furnitureInventory,
                                      ResourceLimitContainer& resourceLimits) {
    const Ref<UpgradableShopObject> owned = furnitureInventory.GetContainerOnPosition(furnitureType, tile);
    if (!owned) {
        throw InvalidOperationException(
            Format("The furniture inventory has no container of type {0} at {1}.", furnitureType, tile));
    }
    MarkUnplaced(*owned);
    UpdateStorageCap(furnitureType, furnitureInventory, resourceLimits);
}

void PutWorkbenchInFurnitureInventory(FurnitureType furnitureType, FurnitureInventory& furnitureInventory) {
    MarkUnplaced(*furnitureInventory.GetWorkbench(furnitureType));
}

void PutFurnitureInFurnitureInventory(int shopObjectId, FurnitureInventory& furnitureInventory) {
    furnitureInventory.RemoveFurniture(shopObjectId);
}

std::vector<Ref<TilePlaceable>> GetObjectsPlacedOnModule(const Ref<PlacedModule>& module, const ShopGrid& shopGrid) {
    std::vector<Ref<TilePlaceable>> objects;
    Append(objects, shopGrid.mainFloorShopObjectGrid->moduleShopObjectDict.GetOr(module));
    Append(objects, shopGrid.carpetGrid->moduleCarpetDict.GetOr(module));
    return Where(objects, [&](const Ref<TilePlaceable>& object) { return module->Covers(object->Position()); });
}

PlacedShopObjects GetObjectsOnModuleOutOfBounds(const Ref<PlacedModule>& module, const ShopGrid& shopGrid) {
    PlacedShopObjects reachingOut;
    for (const Ref<TilePlaceable>& object : GetObjectsPlacedOnModule(module, shopGrid)) {
        if (!All(object->GlobalOccupiedGridTiles(), [&](Point tile) { return module->Covers(tile); })) {
            reachingOut.push_back(object);
        }
    }
    return reachingOut;
}

PlacedShopObjects GetObjectsOnConnectedModulesExtendingIntoThisModule(const Ref<PlacedModule>& module,
                                                                      const ShopGrid& shopGrid) {
    PlacedShopObjects reachingIn;
    const ModuleData data = shopGrid.moduleGrid->moduleDataDict.GetOr(module);
    for (const Ref<PlacedModule>& neighbour : data.ConnectedModules) {
        Append(reachingIn, Where(GetObjectsPlacedOnModule(neighbour, shopGrid),
                                 [&](const Ref<TilePlaceable>& object) { return object->Overlaps(*module); }));
    }
    return reachingIn;
}

} // namespace Velmor::ShopGridLogic
