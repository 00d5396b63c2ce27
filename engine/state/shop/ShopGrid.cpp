/*
 * Directs each request to one of five layers (modules, carpets, main floor objects, walls and the
 * yard) by its PlaceableType. Modules are placed and removed by methods of their own, because they
 * change the floor and walls on which the other layers rest. RemoveModule hands back a
 * RemovedModule with everything the module carried, and PlaceModule can lay that out again at
 * another anchor and orientation. Whatever no longer fits is returned to the caller as displaced.
 */
#include "engine/state/shop/ShopGrid.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/state/shop/SkinPolicies.h"

namespace Velmor {
namespace {

// Marked noreturn so that switches whose other cases all return may end in this call without a
// value after it.
[[noreturn]] void ThrowUnsupported(PlaceableType placeableType) {
    throw ArgumentException(Format("{0} type {1}, not supported!", "placeableType", placeableType));
}

// Quarter-turns that lead from one orientation to the other. The result may be negative: going
// from number 3 to number 0 gives -3, which is the same turn as +1, so Turned has to accept
// negative counts.
int TurnsBetween(const PlacedModule& before, const PlacedModule& after) {
    return static_cast<int>(after.Orientation()) % 4 - static_cast<int>(before.Orientation()) % 4;
}

} // namespace

void ShopGrid::Describe(Type<ShopGrid>& type) {
    type.Field("moduleGrid", &ShopGrid::moduleGrid)
        .Field("carpetGrid", &ShopGrid::carpetGrid)
        .Field("mainFloorShopObjectGrid", &ShopGrid::mainFloorShopObjectGrid)
        .Field("wallGrid", &ShopGrid::wallGrid)
        .Field("outdoorGrid", &ShopGrid::outdoorGrid)
        .AfterRead(&ShopGrid::OnDeserialized);
}

// The type picks the layer and the object is cast to that layer's kind, so the two arguments must
// agree. A module is tested with the adjacency rule switched on.
bool ShopGrid::CanPlace(Ptr<const PlacedShopObject> placeable, PlaceableType placeableType,
                        Ptr<const PlacedShopObject> ignorePlaceable) const {
    switch (placeableType) {
        case PlaceableType::Module:
            return moduleGrid->CanAttachModule(*Cast<PlacedModule>(placeable), true, ignorePlaceable);
        case PlaceableType::Carpet:
            return carpetGrid->CanPlaceCarpet(*Cast<PlacedCarpetShopObject>(placeable), *moduleGrid, ignorePlaceable);
        case PlaceableType::Wall:
            return wallGrid->CanPlaceWallDecoration(*Cast<PlacedWallShopObject>(placeable), ignorePlaceable);
        case PlaceableType::MainFloor:
            return mainFloorShopObjectGrid->CanPlaceMainFloorShopObject(*Cast<PlacedMainFloorShopObject>(placeable),
                                                                        *moduleGrid, ignorePlaceable);
        case PlaceableType::Outdoor:
            return outdoorGrid->CanPlaceOutdoorObject(*Cast<PlacedOutdoorShopObject>(placeable), ignorePlaceable);
        default: ThrowUnsupported(placeableType);
    }
}

// Modules are refused here, although CanPlace accepts them; they go through PlaceModule. The
// result is empty because these four layers report no displaced objects.
PlacedShopObjects ShopGrid::Place(Ref<PlacedShopObject> placeable, PlaceableType placeableType) {
    switch (placeableType) {
        case PlaceableType::Carpet:
            carpetGrid->PlaceCarpet(Cast<PlacedCarpetShopObject>(placeable), *moduleGrid);
            break;
        case PlaceableType::Wall:
            wallGrid->PlaceWallDecoration(Cast<PlacedWallShopObject>(placeable), *moduleGrid);
            break;
        case PlaceableType::MainFloor:
            mainFloorShopObjectGrid->PlaceMainFloorShopObject(Cast<PlacedMainFloorShopObject>(placeable), *moduleGrid);
            break;
        case PlaceableType::Outdoor:
            outdoorGrid->PlaceOutdoorShopObject(Cast<PlacedOutdoorShopObject>(placeable));
            break;
        default: ThrowUnsupported(placeableType);
    }
    return {};
}

bool ShopGrid::CanRemove(const Ref<PlacedShopObject>& placeable, PlaceableType placeableType) const {
    // Must come before the lookup below: a module's id belongs to RoomModule, and reading it as a
    // ShopObjectData id would find an unrelated design or none.
    if (placeableType == PlaceableType::Module) {
        return moduleGrid->CanRemoveModule(Cast<PlacedModule>(placeable));
    }
    if (!ShopObjectData::GetInstance(placeable->BasePlaceableId)->canRemove) {
        return false;
    }
    switch (placeableType) {
        case PlaceableType::Carpet:
        case PlaceableType::Wall:
        case PlaceableType::MainFloor: return true;
        case PlaceableType::Outdoor:
            return outdoorGrid->CanRemoveOutdoorShopObject(Cast<PlacedOutdoorShopObject>(placeable));
        default: ThrowUnsupported(placeableType);
    }
}

// An empty tile gives false here, whereas removing by tile throws for it.
bool ShopGrid::CanRemove(Point tile, PlaceableType placeableType) const {
    const Ref<PlacedShopObject> placeable = GetPlaceableOnTile(tile, placeableType);
    return placeable && CanRemove(placeable, placeableType);
}

// Returns the removed object itself, not a copy, as the sole entry of the list. Modules are
// refused and go through RemoveModule.
PlacedShopObjects ShopGrid::Remove(Ref<PlacedShopObject> placeable, PlaceableType placeableType) {
    switch (placeableType) {
        case PlaceableType::Carpet: carpetGrid->RemoveCarpet(Cast<PlacedCarpetShopObject>(placeable)); break;
        case PlaceableType::Wall: wallGrid->RemoveWallDecoration(Cast<PlacedWallShopObject>(placeable)); break;
        case PlaceableType::MainFloor:
            mainFloorShopObjectGrid->RemoveMainFloorShopObject(Cast<PlacedMainFloorShopObject>(placeable));
            break;
        case PlaceableType::Outdoor:
            outdoorGrid->RemoveOutdoorShopObject(Cast<PlacedOutdoorShopObject>(placeable));
            break;
        default: ThrowUnsupported(placeableType);
    }
    return {placeable};
}

PlacedShopObjects ShopGrid::Remove(Point tile, PlaceableType placeableType) {
    return Remove(RequirePlaceableOnTile(tile, placeableType), placeableType);
}

// Attaches a module in a fixed order: floor and links, then walls, then wallpaper and floor skins,
// and the carried objects last. A new module comes with an empty `carried`, whose module is null.
// The result holds the objects that lost their place, both those reported by the wall updates and
// the carried ones that do not fit.
PlacedShopObjects ShopGrid::PlaceModule(Ref<PlacedModule> moduleToPlace, const RemovedModule& carried) {
    if (!moduleGrid->CanAttachModule(*moduleToPlace)) {
        throw ArgumentException(
            "Can't place module. Maybe the new module's grid tiles overlap with the shop grid, a "
            "tile is outside of the shop area or there are no adjacent tiles between the module "
            "and grid?");
    }
    const OrderedSet<Point>& tiles = moduleToPlace->GlobalOccupiedGridTiles();
    OrderedSet<Point> adjacentTiles;
    // Asked before the module's own tiles join availableTiles, so that adjacentTiles holds only
    // floor that was already there.
    const auto neighbours = moduleGrid->GetAdjacentRoomModules(*moduleToPlace, &adjacentTiles);
    moduleGrid->moduleDataDict[moduleToPlace].ConnectedModules = neighbours;
    moduleGrid->availableTiles.insert(tiles.begin(), tiles.end());

    PlacedShopObjects displaced;
    // The floor and the module's links are already updated in the grid passed here. The last
    // argument is true only if the module brings no wallpapers; those it does bring are put back
    // by RestoreWallpapers below.
    wallGrid->UpdateModuleWalls(*moduleToPlace, *moduleGrid, &displaced, carried.wallpapers.empty());
    for (const Ref<PlacedModule>& neighbour : neighbours) {
        // Links run both ways, so each neighbour gets its entry too, and gets it before its own
        // walls are redone.
        moduleGrid->moduleDataDict.At(neighbour).ConnectedModules.push_back(moduleToPlace);
        wallGrid->UpdateModuleWalls(*neighbour, *moduleGrid, &displaced, false);
    }
    moduleGrid->attachedModules.push_back(moduleToPlace);

    RestoreWallpapers(*moduleToPlace, carried);
    // Without carried skins, the policy picks the skin with the help of the adjacent floor. If
    // there is even one carried skin, the policy is skipped, and tiles without a carried skin get
    // no entry here.
    if (carried.floorSkins.empty()) {
        FloorSkinPolicy::SkinMostCommon(tiles, adjacentTiles, *moduleGrid);
    }
    for (const auto& [localTile, skin] : carried.floorSkins) {
        moduleGrid->floorSkins[moduleToPlace->GetTranslatedPoint(localTile)] = skin;
    }
    // Comes last because CanPlace tests the objects against the floor and walls set up above.
    if (carried.module) {
        RestoreObjects(*moduleToPlace, carried, displaced);
    }
    return displaced;
}

// Undoes PlaceModule from the contents outwards: objects and finishes are collected while the
// module is still part of the plan, then its floor goes, then its links. The neighbours' walls are
// redone only when the floor is gone, so that they are worked out for the room as it will be.
RemovedModule ShopGrid::RemoveModule(Ref<PlacedModule> moduleToRemove) {
    if (!moduleGrid->CanRemoveModule(moduleToRemove)) {
        throw ArgumentException(
            "Cannot remove module. Is either start module or would isolate another module from start module.");
    }
    RemovedModule removed;
    mainFloorShopObjectGrid->ModuleRemoved(moduleToRemove, removed.shopObjects);
    carpetGrid->ModuleRemoved(moduleToRemove, removed.shopObjects);
    // Has to run before the wall grid drops the module, since it finds the module's walls through
    // moduleWallDict.
    removed.wallpapers = TakeWallpapers(*moduleToRemove);
    wallGrid->ModuleRemoved(*moduleToRemove, removed.shopObjects);
    removed.floorSkins = TakeFloorSkins(*moduleToRemove);

    RemoveFirst(moduleGrid->attachedModules, moduleToRemove);
    for (const Point tile : moduleToRemove->GlobalOccupiedGridTiles()) {
        moduleGrid->availableTiles.erase(tile);
    }
    // Their order decides the new walls' colour, so it is taken from the plan and not from the order of building.
    for (const Ref<PlacedModule>& neighbour : moduleGrid->GetAdjacentRoomModules(*moduleToRemove)) {
        // The link is cut before the neighbour's walls are updated, so the grid passed along no
        // longer shows the two as joined.
        RemoveFirst(moduleGrid->moduleDataDict.At(neighbour).ConnectedModules, moduleToRemove);
        wallGrid->UpdateModuleWalls(*neighbour, *moduleGrid, nullptr, true);
    }
    // From here on IsExistingPlaceable answers false for the module.
    moduleGrid->moduleDataDict.erase(moduleToRemove);

    // A copy, so that the old anchor and orientation stay on record even if the caller moves the
    // original; PlaceModule measures the carried contents from them. CopyPlaceable leaves the Id
    // at 0, so it is carried over by hand.
    removed.module = Cast<PlacedModule>(moduleToRemove->CopyPlaceable());
    removed.module->Id = moduleToRemove->Id;
    return removed;
}

Ref<PlacedShopObject> ShopGrid::GetPlaceableOnTile(Point tile, PlaceableType placeableType) const {
    switch (placeableType) {
        case PlaceableType::Module: return moduleGrid->GetRoomModuleOnTile(tile);
        case PlaceableType::Carpet: return carpetGrid->GetCarpetOnTile(tile);
        case PlaceableType::Wall: return wallGrid->GetWallDecorationOnTile(tile);
        case PlaceableType::MainFloor: return mainFloorShopObjectGrid->GetMainFloorShopObjectOnTile(tile);
        case PlaceableType::Outdoor: return outdoorGrid->GetOutdoorShopObjectOnTile(tile);
        default: ThrowUnsupported(placeableType);
    }
}

Ref<PlacedShopObject> ShopGrid::RequirePlaceableOnTile(Point tile, PlaceableType placeableType) const {
    const Ref<PlacedShopObject> placeable = GetPlaceableOnTile(tile, placeableType);
    if (!placeable) {
        throw ArgumentException(Format("There is no placeable of type {0} on tile {1}.", placeableType, tile));
    }
    return placeable;
}

bool ShopGrid::IsExistingPlaceable(const Ref<PlacedShopObject>& shopPlaceable) const {
    switch (shopPlaceable->GetPlaceableType()) {
        case PlaceableType::Module: return moduleGrid->moduleDataDict.contains(Cast<PlacedModule>(shopPlaceable));
        case PlaceableType::MainFloor:
            return Contains(mainFloorShopObjectGrid->placedMainFloorShopObjects, shopPlaceable);
        case PlaceableType::Carpet: return Contains(carpetGrid->placedCarpets, shopPlaceable);
        default: return false;
    }
}

// For modules only the tile counts and the side is ignored. Types other than Wall and Module
// change nothing and raise no error.
void ShopGrid::Color(const std::vector<std::pair<Point, ShopOrientation>>& positions, int colorId,
                     PlaceableType placeableType) {
    for (const auto& [tile, side] : positions) {
        if (placeableType == PlaceableType::Wall) {
            wallGrid->SetWallpaper({tile, side}, colorId);
        } else if (placeableType == PlaceableType::Module) {
            moduleGrid->SetFloorTileSkin(tile, colorId);
        }
    }
}

// Modules come first, because the other three layers are rebuilt from the module grid. The yard
// has no derived data of its own and does not depend on the modules, so it is left out.
void ShopGrid::RecalculateCachedData() {
    moduleGrid->RecalculateCachedData();
    carpetGrid->RecalculateCachedData(*moduleGrid);
    mainFloorShopObjectGrid->RecalculateCachedData(*moduleGrid);
    wallGrid->RecalculateCachedData(*moduleGrid);
}

// With RecalculateCache the derived data is rebuilt from the placed objects before judging;
// without it the layers are judged with their caches as they stand. The overall state is set last,
// once all five layer results are filled in.
ShopGridValidationResult ShopGrid::ValidateState(bool RecalculateCache) {
    if (RecalculateCache) {
        RecalculateCachedData();
    }
    ShopGridValidationResult result{
        .moduleGridState = moduleGrid->ValidateGrid(),
        .carpetGridState = carpetGrid->ValidateGrid(*moduleGrid),
        .mainFloorShopObjectGridState = mainFloorShopObjectGrid->ValidateGrid(*moduleGrid),
        .wallGridState = wallGrid->ValidateGrid(),
        .outdoorGridState = outdoorGrid->ValidateGrid(),
    };
    result.SetValidationState();
    return result;
}

// The tiles were stored in local coordinates but the sides as they faced in the shop, so only the
// difference between the old and new orientation is applied to a side. A module taken up facing Up
// and put down facing Right moves the paper of its Up side to its Right side.
void ShopGrid::RestoreWallpapers(const PlacedModule& module, const RemovedModule& carried) {
    for (const auto& [local, id] : carried.wallpapers) {
        const RoomWall wall(module.GetTranslatedPoint(local.tilePlacement),
                            Turned(local.orientation, TurnsBetween(*carried.module, module)));
        // A segment that is not an available wall at the new place loses its paper.
        if (wallGrid->availableWalls.contains(wall)) {
            wallGrid->SetWallpaper(wall, id);
        }
    }
}

// Moves each object along with its module. With the old anchor at (4, 4) facing Up, an object at
// (5, 6) is at local (1, 2); a new anchor at (10, 5) facing Right puts it at (12, 4), a
// quarter-turn further round. The objects themselves are changed, so one RemovedModule can be
// restored only once: afterwards their positions no longer relate to its module.
void ShopGrid::RestoreObjects(const PlacedModule& module, const RemovedModule& carried, PlacedShopObjects& displaced) {
    for (const Ref<PlacedShopObject>& object : carried.shopObjects) {
        object->SetPosition(module.GetTranslatedPoint(carried.module->GetLocalPoint(object->Position())));
        object->SetOrientation(Turned(object->Orientation(), TurnsBetween(*carried.module, module)));
        // Objects are tried in list order, and those already put back count as obstacles for the
        // later ones. One that fails keeps its new position and orientation when it is handed
        // back.
        if (CanPlace(object, object->GetPlaceableType())) {
            Place(object, object->GetPlaceableType());
        } else {
            displaced.push_back(object);
        }
    }
}

// Moves the module's wallpapers out of the wall grid, keyed by local tile and by the side as it
// faces in the shop, which is the form RestoreWallpapers expects. The module must still be at the
// anchor under which moduleWallDict lists it.
OrderedMap<RoomWall, int> ShopGrid::TakeWallpapers(const PlacedModule& module) {
    OrderedMap<RoomWall, int> taken;
    for (const RoomWall wall : wallGrid->moduleWallDict.At(module.Position()).moduleWalls) {
        if (const Ptr<const int> id = wallGrid->wallpapers.Find(wall)) {
            // The id is copied out before the erase, which would leave the found pointer dangling.
            // The loop runs over the module's walls and not over the wallpapers, so erasing does
            // not disturb it.
            taken[{module.GetLocalPoint(wall.tilePlacement), wall.orientation}] = *id;
            wallGrid->wallpapers.erase(wall);
        }
    }
    return taken;
}

// Takes only the tiles that have an entry; those in the default skin are not recorded. Local keys
// let PlaceModule lay the skins out again at any anchor and orientation.
OrderedMap<Point, int> ShopGrid::TakeFloorSkins(const PlacedModule& module) {
    OrderedMap<Point, int> taken;
    for (const Point tile : module.GlobalOccupiedGridTiles()) {
        if (const Ptr<const int> skin = moduleGrid->floorSkins.Find(tile)) {
            taken[module.GetLocalPoint(tile)] = *skin;
            moduleGrid->floorSkins.erase(tile);
        }
    }
    return taken;
}

} // namespace Velmor
