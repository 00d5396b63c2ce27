#pragma once

#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ShopGrid.h"

namespace Velmor {

class Inventory;
class MissionContainer;
class ResourceLimitContainer;
struct ClaimMissionRewardParameters;

/// Keeps the shop's plan in step with what the player owns: the furniture inventory, the storage that containers give,
/// and the floor tiles that rooms cost. What changes state relies on its caller to have asked the matching `Can...`.
/// An object is named by a tile that it covers. The rules for skins are in ShopSkinRules.h.
namespace ShopGridLogic {

/// The currency that rooms are paid in.
Ptr<const Resource> FloorTileResource();
int FloorTilesHeld(const Inventory& inventory);
/// Sets the cap of the type to what its placed containers hold.
void UpdateStorageCap(FurnitureType containerType, const FurnitureInventory& furnitureInventory,
                      ResourceLimitContainer& resourceLimits);

Ref<UpgradableShopObject> AddContainer(Ptr<const MainFloorShopObject> container,
                                       FurnitureInventory& furnitureInventory);
Ref<UpgradableShopObject> AddWorkbench(Ptr<const MainFloorShopObject> workbench,
                                       FurnitureInventory& furnitureInventory);
void AddFurniture(Ptr<const ShopObjectData> shopObject, FurnitureInventory& furnitureInventory);

bool CanPlaceContainer(const Ref<PlacedMainFloorShopObject>& container, const ShopGrid& shopGrid,
                       const FurnitureInventory& furnitureInventory);
bool CanPlaceWorkbench(const Ref<PlacedMainFloorShopObject>& workbench, const ShopGrid& shopGrid,
                       const FurnitureInventory& furnitureInventory);
bool CanPlaceFurniture(const Ref<PlacedShopObject>& furniture, const ShopGrid& shopGrid,
                       const FurnitureInventory& furnitureInventory);
bool CanPlaceModule(const Ref<PlacedModule>& module, const ShopGrid& shopGrid);
bool CanAffordModule(const Ref<PlacedModule>& module, const Inventory& inventory);

/// Takes the unplaced container of the type that has the highest level.
void PlaceContainer(Ref<PlacedMainFloorShopObject> container, ShopGrid& shopGrid,
                    FurnitureInventory& furnitureInventory, ResourceLimitContainer& resourceLimits);
void PlaceWorkbench(Ref<PlacedMainFloorShopObject> workbench, ShopGrid& shopGrid,
                    FurnitureInventory& furnitureInventory);
void PlaceFurniture(Ref<PlacedShopObject> furniture, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory);
/// Returns the decorations that lost their walls, which are back in the furniture inventory.
PlacedShopObjects PlaceModule(Ref<PlacedModule> module, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory,
                              Inventory& inventory, MissionContainer& missionContainer,
                              const ClaimMissionRewardParameters& claimParameters);

void MoveContainer(Point from, Point to, ShopOrientation orientation, ShopGrid& shopGrid,
                   FurnitureInventory& furnitureInventory);
void MoveWorkbench(Point from, Point to, ShopOrientation orientation, ShopGrid& shopGrid,
                   FurnitureInventory& furnitureInventory);
void MoveFurniture(Point from, Point to, ShopOrientation orientation, PlaceableType placeableType, ShopGrid& shopGrid);
/// Returns the objects that no longer have a place, which are back in the furniture inventory.
PlacedShopObjects MoveModule(Point from, Point to, ShopOrientation orientation, ShopGrid& shopGrid,
                             FurnitureInventory& furnitureInventory, ResourceLimitContainer& resourceLimits);
void MoveShopObjectInFurnitureInventory(Point from, Point to, FurnitureType furnitureType,
                                        FurnitureInventory& furnitureInventory);
void MoveMultipleShopObjectsInFurnitureInventory(const OrderedMap<Ref<PlacedShopObject>, Point>& oldPositions,
                                                 FurnitureInventory& furnitureInventory);

// All false where the tile holds no such object.
/// A container may go even when the goods in store exceed the lowered cap.
bool CanRemoveContainer(Point tile, const ShopGrid& shopGrid, const FurnitureInventory& furnitureInventory,
                        const ResourceLimitContainer& resourceLimits, const Inventory& inventory);
bool CanRemoveWorkbench(Point tile, const ShopGrid& shopGrid, const FurnitureInventory& furnitureInventory);
bool CanRemoveFurniture(Point tile, PlaceableType placeableType, const ShopGrid& shopGrid);
bool CanRemoveModule(Point tile, const ShopGrid& shopGrid);
bool CanRemoveObjectsOnModule(Point tile, const ShopGrid& shopGrid);

Ref<PlacedMainFloorShopObject> RemoveContainer(Point tile, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory,
                                               ResourceLimitContainer& resourceLimits);
Ref<PlacedMainFloorShopObject> RemoveWorkbench(Point tile, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory);
Ref<PlacedShopObject> RemoveFurniture(Point tile, PlaceableType placeableType, ShopGrid& shopGrid,
                                      FurnitureInventory& furnitureInventory);
/// Refunds the floor tiles, and puts all that stood on the module back in the furniture inventory.
RemovedModule RemoveModule(Point tile, ShopGrid& shopGrid, FurnitureInventory& furnitureInventory,
                           Inventory& inventory);

void PutContainerInFurnitureInventory(FurnitureType furnitureType, Point tile, FurnitureInventory& furnitureInventory,
                                      ResourceLimitContainer& resourceLimits);
void PutWorkbenchInFurnitureInventory(FurnitureType furnitureType, FurnitureInventory& furnitureInventory);
void PutFurnitureInFurnitureInventory(int shopObjectId, FurnitureInventory& furnitureInventory);

/// The furniture, then the carpets, whose anchor lies on the module.
std::vector<Ref<TilePlaceable>> GetObjectsPlacedOnModule(const Ref<PlacedModule>& module, const ShopGrid& shopGrid);
/// Those of them that reach into a neighbour.
PlacedShopObjects GetObjectsOnModuleOutOfBounds(const Ref<PlacedModule>& module, const ShopGrid& shopGrid);
PlacedShopObjects GetObjectsOnConnectedModulesExtendingIntoThisModule(const Ref<PlacedModule>& module,
                                                                      const ShopGrid& shopGrid);

} // namespace ShopGridLogic

} // namespace Velmor
