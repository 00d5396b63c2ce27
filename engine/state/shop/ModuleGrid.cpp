/*
 * Holds the room's floor plan, a start module with others attached to it, and decides whether
 * modules may be added or taken away. Placement checks work on tiles, while removal checks walk
 * the lists of neighbouring modules back to the start module. The floor tiles and neighbour lists
 * are derived from the modules and not registered as fields, so RecalculateCachedData must run
 * after the modules change or are loaded, before anything relies on them.
 */
#include "engine/state/shop/ModuleGrid.h"

#include "core/Type.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/state/shop/Layer.h"
#include "engine/state/shop/WallGrid.h"

namespace Velmor {
namespace {

/// A shorter contact leaves no room for a passage.
constexpr int MinSharedEdges = 2;

} // namespace

void ModuleGrid::Describe(Type<ModuleGrid>& type) {
    type.Field("attachedModules", &ModuleGrid::attachedModules)
        .Field("floorSkins", &ModuleGrid::floorSkins)
        .Field("startModule", &ModuleGrid::startModule);
}

// Columns run from 0 to m_maxColumns - 1, and rows likewise.
bool ModuleGrid::TileOutsideCheck(Point tilePosition) {
    const ShopGridData& settings = *ShopGridData::instance;
    return tilePosition.x < 0 || tilePosition.x >= settings.m_maxColumns || tilePosition.y < 0 ||
           tilePosition.y >= settings.m_maxRows;
}

// Tiles of ignoreModule count as free and its edges as no contact, so a module can be tested
// against a plan that still contains its old self.
bool ModuleGrid::CanAttachModule(const PlacedModule& moduleToAttach, bool requiresAdjacent,
                                 Ptr<const PlacedShopObject> ignoreModule) const {
    const Ptr<const PlacedModule> ignored = Cast<PlacedModule>(ignoreModule);
    OrderedMap<Ref<PlacedModule>, int> sharedEdges;
    for (const Point tile : moduleToAttach.GlobalOccupiedGridTiles()) {
        const bool taken = TileOverlapCheck(tile) && !(ignored && ignored->Covers(tile));
        if (taken || TileOutsideCheck(tile)) {
            return false;
        }
        // Counts edges, not tiles, for each neighbour.
        for (const Point floorTile : TileAdjacentCheck(tile)) {
            if (const Ref<PlacedModule> neighbour = GetRoomModuleOnTile(floorTile); neighbour != ignored) {
                ++sharedEdges[neighbour];
            }
        }
    }
    // Every neighbour touched needs enough edges, not just one of them: contacts of 3 and 1 are
    // refused because of the 1. Touching nothing is refused too.
    return !requiresAdjacent ||
           (!sharedEdges.empty() && All(sharedEdges, [](const auto& entry) { return entry.second >= MinSharedEdges; }));
}

// The start module is ruled out first, as the percolation check searches for a way to it.
bool ModuleGrid::CanRemoveModule(const Ref<PlacedModule>& moduleToRemove) const {
    return moduleToRemove != startModule && PercolationCheck(moduleToRemove);
}

void ModuleGrid::SetStartModule(Ref<PlacedModule> module, WallGrid& wallGrid) {
    if (!CanAttachModule(*module, false)) {
        throw ArgumentException("Can't place start module. Likely the module is outside of the shop area.");
    }
    // The cached data is rebuilt before the walls are updated, so the wall grid is handed a plan
    // that already includes the module.
    startModule = std::move(module);
    RecalculateCachedData();
    wallGrid.UpdateModuleWalls(*startModule, *this, nullptr, false);
}

std::vector<Ref<PlacedModule>> ModuleGrid::AllModules() const {
    std::vector<Ref<PlacedModule>> modules;
    if (startModule) {
        modules.push_back(startModule);
    }
    Append(modules, attachedModules);
    return modules;
}

Ref<PlacedModule> ModuleGrid::GetRoomModuleOnTile(Point tile) const {
    return startModule && startModule->Covers(tile) ? startModule : Layer::ObjectOnTile(attachedModules, tile);
}

// Lists each neighbour once, however many edges it shares. When given, adjacentTiles also receives
// the module's own tiles if it stands on the grid, because tiles are stored before the owner is
// compared.
std::vector<Ref<PlacedModule>> ModuleGrid::GetAdjacentRoomModules(const PlacedModule& module,
                                                                  Ptr<OrderedSet<Point>> adjacentTiles) const {
    std::vector<Ref<PlacedModule>> neighbours;
    for (const Point tile : module.GlobalOccupiedGridTiles()) {
        for (const Point floorTile : TileAdjacentCheck(tile)) {
            if (adjacentTiles) {
                adjacentTiles->insert(floorTile);
            }
            const Ref<PlacedModule> neighbour = GetRoomModuleOnTile(floorTile);
            if (neighbour != &module && !Contains(neighbours, neighbour)) {
                neighbours.push_back(neighbour);
            }
        }
    }
    return neighbours;
}

// Stops with an exception at the first tile without floor; tiles before it keep their new skin.
void ModuleGrid::SetFloorTilesSkin(const std::vector<Point>& tiles, int skinID) {
    for (const Point tile : tiles) {
        SetFloorTileSkin(tile, skinID);
    }
}

void ModuleGrid::SetFloorTileSkin(Point tile, int skinID) {
    if (!TileOverlapCheck(tile)) {
        throw ArgumentException("Tried to change skin on floor that does not exist.");
    }
    floorSkins[tile] = skinID;
}

GridValidationState ModuleGrid::ValidateGrid() const {
    // Includes the start module, so an attached module that overlaps it is caught.
    const std::vector<Ref<PlacedModule>> modules = AllModules();
    const auto isSound = [&](const Ref<PlacedModule>& module) {
        return PercolationCheck(module) && Layer::HasRoomFor(modules, *module, nullptr);
    };
    return ValidIf(All(attachedModules, isSound) &&
                   All(availableTiles, [this](Point tile) { return floorSkins.contains(tile); }));
}

// Collects the whole floor before looking for any neighbour, so no search runs on a half-built
// set. Each module gets an entry, even without neighbours, for the percolation check to look up.
void ModuleGrid::RecalculateCachedData() {
    const std::vector<Ref<PlacedModule>> modules = AllModules();
    availableTiles.clear();
    for (const Ref<PlacedModule>& module : modules) {
        availableTiles.insert(module->GlobalOccupiedGridTiles().begin(), module->GlobalOccupiedGridTiles().end());
    }
    moduleDataDict.clear();
    for (const Ref<PlacedModule>& module : modules) {
        moduleDataDict[module].ConnectedModules = GetAdjacentRoomModules(*module);
    }
}

std::vector<Point> ModuleGrid::TileAdjacentCheck(Point tilePosition) const {
    const auto neighbours = Select(TileSides, [&](ShopOrientation side) { return TileAcross(tilePosition, side); });
    return Where(neighbours, [this](Point tile) { return TileOverlapCheck(tile); });
}

// Asks whether each neighbour could still reach the start module without this one. If B touches
// only A, the check fails for A but not for B.
bool ModuleGrid::PercolationCheck(const Ref<PlacedModule>& module) const {
    return All(moduleDataDict.At(module).ConnectedModules, [&](const Ref<PlacedModule>& neighbour) {
        // Marking the module as explored closes the way through it. Each neighbour gets a fresh
        // set, since it has to find its own way.
        OrderedSet<Ref<PlacedModule>> explored{module};
        return _recPercolationCheck(neighbour, explored);
    });
}

// Depth-first search. The set is shared by all branches, so loops of modules end and a dead end
// isn't searched twice.
bool ModuleGrid::_recPercolationCheck(const Ref<PlacedModule>& currModule,
                                      OrderedSet<Ref<PlacedModule>>& exploredModules) const {
    if (currModule == startModule) {
        return true;
    }
    exploredModules.insert(currModule);
    return Any(moduleDataDict.At(currModule).ConnectedModules, [&](const Ref<PlacedModule>& next) {
        return !exploredModules.contains(next) && _recPercolationCheck(next, exploredModules);
    });
}

} // namespace Velmor
