#pragma once

#include "engine/state/shop/GridValidation.h"
#include "engine/state/shop/PlacedShopObject.h"

namespace Velmor {

class WallGrid;

struct ModuleData {
    /// The modules that share at least one tile edge with this one.
    std::vector<Ref<PlacedModule>> ConnectedModules;
};

/// The shop's floor: the room modules that make it up, how they touch, and the skin of each tile. Modules are attached
/// and removed through ShopGrid.
class ModuleGrid final : public SingletonState {
public:
    static void Describe(Type<ModuleGrid>& type);

    /// True beyond the area on which the shop may be built.
    static bool TileOutsideCheck(Point tilePosition);
    /// True for a floor tile.
    bool TileOverlapCheck(Point tilePosition) const { return availableTiles.contains(tilePosition); }

    /// With `requiresAdjacent`, the module must touch the room, and each module it touches along two edges or more.
    bool CanAttachModule(const PlacedModule& moduleToAttach, bool requiresAdjacent = true,
                         Ptr<const PlacedShopObject> ignoreModule = nullptr) const;
    /// Never the start module, nor one that is another's only way to it.
    bool CanRemoveModule(const Ref<PlacedModule>& moduleToRemove) const;
    void SetStartModule(Ref<PlacedModule> module, WallGrid& wallGrid);

    /// The start module, then the attached ones.
    std::vector<Ref<PlacedModule>> AllModules() const;
    Ref<PlacedModule> GetRoomModuleOnTile(Point tile) const;
    /// Adds the floor tiles next to the module's to `adjacentTiles`.
    std::vector<Ref<PlacedModule>> GetAdjacentRoomModules(const PlacedModule& module,
                                                          Ptr<OrderedSet<Point>> adjacentTiles = nullptr) const;

    void SetFloorTilesSkin(const std::vector<Point>& tiles, int skinID);
    void SetFloorTileSkin(Point tile, int skinID);

    GridValidationState ValidateGrid() const;
    void RecalculateCachedData();

    std::vector<Ref<PlacedModule>> attachedModules;
    /// A floor tile without an entry wears the default skin.
    OrderedMap<Point, int> floorSkins;
    Ref<PlacedModule> startModule;

    // Derived from the modules, and not saved.
    OrderedSet<Point> availableTiles;
    OrderedMap<Ref<PlacedModule>, ModuleData> moduleDataDict;

private:
    /// The floor tiles next to the tile.
    std::vector<Point> TileAdjacentCheck(Point tilePosition) const;
    /// Whether all the module's neighbours reach the start module without it.
    bool PercolationCheck(const Ref<PlacedModule>& module) const;
    bool _recPercolationCheck(const Ref<PlacedModule>& currModule,
                              OrderedSet<Ref<PlacedModule>>& exploredModules) const;
};

} // namespace Velmor
