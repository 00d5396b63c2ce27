#pragma once

#include "engine/state/shop/FloorObjectGrids.h"
#include "engine/state/shop/ModuleGrid.h"
#include "engine/state/shop/OutdoorGrid.h"
#include "engine/state/shop/WallGrid.h"

namespace Velmor {

/// All that left the plan with a room module: enough to put it back elsewhere.
struct RemovedModule {
    /// By the module's local tiles. A wall's side is the one it had on the grid.
    OrderedMap<Point, int> floorSkins;
    OrderedMap<RoomWall, int> wallpapers;
    /// A copy of the module as it stood.
    Ref<PlacedModule> module;
    /// They keep the positions that they had on the grid.
    PlacedShopObjects shopObjects;
};

/// The plan of the player's shop, and the one way to its five grids. It knows where things stand, not who owns them.
class ShopGrid final : public SingletonState {
public:
    static void Describe(Type<ShopGrid>& type);

    bool CanPlace(Ptr<const PlacedShopObject> placeable, PlaceableType placeableType,
                  Ptr<const PlacedShopObject> ignorePlaceable = nullptr) const;
    /// For all but modules. Gives the objects that had to make way, of which there are none.
    PlacedShopObjects Place(Ref<PlacedShopObject> placeable, PlaceableType placeableType);

    bool CanRemove(const Ref<PlacedShopObject>& placeable, PlaceableType placeableType) const;
    /// False when nothing of the type is on the tile.
    bool CanRemove(Point tile, PlaceableType placeableType) const;
    /// For all but modules. Gives the removed object.
    PlacedShopObjects Remove(Ref<PlacedShopObject> placeable, PlaceableType placeableType);
    PlacedShopObjects Remove(Point tile, PlaceableType placeableType);

    /// Attaches a new module, or a moved one with what `RemoveModule` gave. Returns what is off the plan afterwards:
    /// decorations whose walls have gone, and carried objects that do not fit at the new place.
    PlacedShopObjects PlaceModule(Ref<PlacedModule> moduleToPlace, const RemovedModule& carried = {});
    RemovedModule RemoveModule(Ref<PlacedModule> moduleToRemove);

    Ref<PlacedShopObject> GetPlaceableOnTile(Point tile, PlaceableType placeableType) const;
    /// The same, but an empty tile throws.
    Ref<PlacedShopObject> RequirePlaceableOnTile(Point tile, PlaceableType placeableType) const;
    /// Never true of wall decorations and outdoor objects.
    bool IsExistingPlaceable(const Ref<PlacedShopObject>& shopPlaceable) const;

    /// Paints walls for `Wall` and floor tiles for `Module`.
    void Color(const std::vector<std::pair<Point, ShopOrientation>>& positions, int colorId,
               PlaceableType placeableType);

    void RecalculateCachedData();
    ShopGridValidationResult ValidateState(bool RecalculateCache = false);

    Ref<ModuleGrid> moduleGrid = MakeRef<ModuleGrid>();
    Ref<CarpetGrid> carpetGrid = MakeRef<CarpetGrid>();
    Ref<MainFloorShopObjectGrid> mainFloorShopObjectGrid = MakeRef<MainFloorShopObjectGrid>();
    Ref<WallGrid> wallGrid = MakeRef<WallGrid>();
    Ref<OutdoorGrid> outdoorGrid = MakeRef<OutdoorGrid>();

private:
    void OnDeserialized() { RecalculateCachedData(); }

    void RestoreWallpapers(const PlacedModule& module, const RemovedModule& carried);
    void RestoreObjects(const PlacedModule& module, const RemovedModule& carried, PlacedShopObjects& displaced);
    OrderedMap<RoomWall, int> TakeWallpapers(const PlacedModule& module);
    OrderedMap<Point, int> TakeFloorSkins(const PlacedModule& module);
};

} // namespace Velmor
