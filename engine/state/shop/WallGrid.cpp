/*
 * Keeps the walls of the shop in step with its floor, along with the decorations and wallpapers on
 * them. `UpdateModuleWalls` compares the walls that a module should have with those on record,
 * then drops what has gone and adds what is new. `availableWalls` answers whether a wall stands,
 * while `moduleWallDict` holds the same walls by module together with the decorations that touch
 * them, so the two must change together. After loading, `RecalculateCachedData` has to run before
 * walls can be queried or the loaded wallpapers appear in the map.
 */
#include "engine/state/shop/WallGrid.h"

#include <utility>

#include "core/Format.h"
#include "core/Text.h"
#include "core/Type.h"
#include "engine/state/shop/Layer.h"
#include "engine/state/shop/ModuleGrid.h"
#include "engine/state/shop/SkinPolicies.h"

namespace Velmor {
namespace {

std::vector<RoomWall> Except(const OrderedSet<RoomWall>& walls, const OrderedSet<RoomWall>& others) {
    return Where(walls, [&](RoomWall wall) { return !others.contains(wall); });
}

} // namespace

void WallGrid::Describe(Type<WallGrid>& type) {
    type.Field("placedWallShopObjects", &WallGrid::placedWallShopObjects)
        .Property("_serializedWallpapers", &WallGrid::PopulateSerializedWallpapers, &WallGrid::m_serializedWallpapers);
}

bool WallGrid::CanPlaceWallDecoration(const PlacedWallShopObject& decoration,
                                      Ptr<const PlacedShopObject> ignoreDecoration) const {
    // Both must hold: no clash with another decoration, leaving out the ignored one, and a
    // standing wall behind every segment.
    return Layer::HasRoomFor(placedWallShopObjects, decoration, ignoreDecoration) && HangsOnWalls(decoration);
}

void WallGrid::PlaceWallDecoration(Ref<PlacedWallShopObject> decoration, const ModuleGrid& moduleGrid) {
    if (!CanPlaceWallDecoration(*decoration)) {
        throw ArgumentException(
            "Can't place wall decoration. Either the decorations overlap or not all decorations are placed on wall.");
    }
    // Linking throws when a segment has no room module under it, so the decoration joins the list
    // only afterwards.
    LinkToModules(decoration, moduleGrid);
    placedWallShopObjects.push_back(std::move(decoration));
}

void WallGrid::RemoveWallDecoration(Ref<PlacedWallShopObject> decoration) {
    RemoveFirst(placedWallShopObjects, decoration);
    // A decoration may span several modules, so all of them are searched. A link left behind would
    // bring the removed decoration back into `ModuleRemoved` later.
    for (const Point anchor : moduleWallDict.Keys()) {
        moduleWallDict.At(anchor).decorations.erase(decoration);
    }
}

void WallGrid::ModuleRemoved(const PlacedModule& removedModule, PlacedShopObjects& removedPlaceables) {
    // This has to be a copy: `RemoveWallDecoration` erases from the very set in the dictionary
    // that the loop below would otherwise be walking through. The module must be on record under
    // its position.
    const ModuleWallData removed = moduleWallDict.At(removedModule.Position());
    for (const Ref<PlacedWallShopObject>& decoration : removed.decorations) {
        removedPlaceables.push_back(decoration);
        RemoveWallDecoration(decoration);
    }
    // The wallpaper entries stay behind here, and `ValidateGrid` fails for as long as one of them
    // has no wall.
    for (const RoomWall wall : removed.moduleWalls) {
        availableWalls.erase(wall);
    }
    moduleWallDict.erase(removedModule.Position());
}

Ref<PlacedWallShopObject> WallGrid::GetWallDecorationOnTile(Point tile) const {
    const std::vector<Ref<PlacedWallShopObject>> decorations = GetWallDecorationsOnTile(tile);
    // Of several decorations on the tile, the one that stands first in the placed list is given.
    return decorations.empty() ? nullptr : decorations.front();
}

std::vector<Ref<PlacedWallShopObject>> WallGrid::GetWallDecorationsOnTile(Point tile) const {
    std::vector<Ref<PlacedWallShopObject>> decorations;
    for (const Ref<PlacedWallShopObject>& decoration : placedWallShopObjects) {
        for (const ShopOrientation side : TileSides) {
            if (decoration->Covers({tile, side})) {
                decorations.push_back(decoration);
            }
        }
    }
    return decorations;
}

std::vector<RoomWall> WallGrid::GetWallsOnTile(Point tile) const {
    const auto sides = Select(TileSides, [tile](ShopOrientation side) { return RoomWall(tile, side); });
    return Where(sides, [this](RoomWall wall) { return availableWalls.contains(wall); });
}

void WallGrid::UpdateModuleWalls(const PlacedModule& module, const ModuleGrid& moduleGrid,
                                 Ptr<PlacedShopObjects> removedPlaceables, bool updateWallpapers) {
    // A module without a record gets an empty one here, so all its walls count as gained.
    ModuleWallData& data = moduleWallDict[module.Position()];
    const OrderedSet<RoomWall> walls = GetModuleWalls(module, moduleGrid);
    const std::vector<RoomWall> lost = Except(data.moduleWalls, walls);
    const std::vector<RoomWall> gained = Except(walls, data.moduleWalls);

    const auto losesWall = [&](const Ref<PlacedWallShopObject>& decoration) {
        return Any(lost, [&](RoomWall wall) { return decoration->Covers(wall); });
    };
    // One lost segment is enough to take down the whole decoration, also from the other modules
    // that it hangs on. Without a list to report to, it goes silently.
    for (const Ref<PlacedWallShopObject>& decoration : Where(data.decorations, losesWall)) {
        if (removedPlaceables) {
            removedPlaceables->push_back(decoration);
        }
        RemoveWallDecoration(decoration);
    }
    // The lost walls leave before the new ones are coloured, so a wall that has just gone cannot
    // lend its wallpaper.
    for (const RoomWall wall : lost) {
        wallpapers.erase(wall);
        data.moduleWalls.erase(wall);
        availableWalls.erase(wall);
    }

    // Before the new walls stand, so that they take their colour from an old one.
    if (updateWallpapers) {
        ColorNewWalls(gained);
    }
    data.moduleWalls.insert(gained.begin(), gained.end());
    availableWalls.insert(gained.begin(), gained.end());
}

void WallGrid::SetWallpapers(const std::vector<RoomWall>& walls, int colorId) {
    // A wall that does not stand stops the loop with an exception, and the walls before it keep
    // their new colour.
    for (const RoomWall wall : walls) {
        SetWallpaper(wall, colorId);
    }
}

void WallGrid::SetWallpaper(RoomWall wall, int colorId) {
    if (!availableWalls.contains(wall)) {
        throw ArgumentException("Tried to color wall that does not exist.");
    }
    wallpapers[wall] = colorId;
}

GridValidationState WallGrid::ValidateGrid() const {
    return ValidIf(
        All(placedWallShopObjects, [this](const auto& decoration) { return CanPlaceWallDecoration(*decoration); }) &&
        All(wallpapers, [this](const auto& entry) { return availableWalls.contains(entry.first); }));
}

// The order matters. Walls come first, from the floor, then the decorations are filed under their
// modules, and the saved wallpapers come last because parsing them asks which walls stand.
void WallGrid::RecalculateCachedData(const ModuleGrid& moduleGrid) {
    for (const Ref<PlacedModule>& module : moduleGrid.AllModules()) {
        UpdateModuleWalls(*module, moduleGrid, nullptr, false);
    }
    for (const Ref<PlacedWallShopObject>& decoration : placedWallShopObjects) {
        LinkToModules(decoration, moduleGrid);
    }
    // The lines are used up by the first run, so a later recalculation keeps the current
    // wallpapers instead of going back to the loaded ones.
    if (const auto lines = std::exchange(m_serializedWallpapers, std::nullopt)) {
        wallpapers.clear();
        for (const std::string& line : *lines) {
            ParseWallpaperLine(line);
        }
    }
}

OrderedSet<RoomWall> WallGrid::GetModuleWalls(const PlacedModule& module, const ModuleGrid& moduleGrid) {
    OrderedSet<RoomWall> walls;
    for (const Point tile : module.GetPerimeterTiles()) {
        for (const ShopOrientation side : TileSides) {
            // A side is a wall when no module covers the tile across it. A module of one tile with
            // floor only to its right thus has three walls: up, down and left.
            if (!moduleGrid.TileOverlapCheck(TileAcross(tile, side))) {
                walls.insert(RoomWall(tile, side));
            }
        }
    }
    return walls;
}

bool WallGrid::HangsOnWalls(const PlacedWallShopObject& decoration) const {
    return All(decoration.GlobalWallPlacements(), [this](RoomWall wall) { return availableWalls.contains(wall); });
}

// Files the decoration under each module that one of its segments is on. The records are sets, so
// several segments on one module, or a repeated call, leave a single link.
void WallGrid::LinkToModules(const Ref<PlacedWallShopObject>& decoration, const ModuleGrid& moduleGrid) {
    for (const RoomWall wall : decoration->GlobalWallPlacements()) {
        const Ref<PlacedModule> module = moduleGrid.GetRoomModuleOnTile(wall.tilePlacement);
        if (!module) {
            throw InvalidOperationException("Error deserializing wall grid. Wall decoration position not on module.");
        }
        moduleWallDict[module->Position()].decorations.insert(decoration);
    }
}

void WallGrid::ColorNewWalls(const std::vector<RoomWall>& gained) {
    OrderedSet<RoomWall> bare;
    for (const RoomWall wall : gained) {
        // A gained wall that already has an entry keeps it and takes no part in the colouring. The
        // others start at 0, and those that the policy does not reach stay at 0, the default.
        if (wallpapers.try_emplace(wall, 0).second) {
            bare.insert(wall);
        }
    }
    WallpaperPolicy::ColoringPolicy(bare, *this);
}

std::optional<std::vector<std::string>> WallGrid::PopulateSerializedWallpapers() const {
    // Lines that are still waiting to be parsed are passed on unchanged, since the map does not
    // hold them yet and saving from it would lose them.
    if (m_serializedWallpapers) {
        return m_serializedWallpapers;
    }
    // Sides without an entry are written as 0. A tile at 3,4 with 7 on its up wall and 2 on its
    // left wall becomes "3,4;7,0,0,2".
    OrderedMap<Point, std::array<int, TileSides.size()>> idsByTile;
    for (const auto& [wall, id] : wallpapers) {
        idsByTile[wall.tilePlacement].at(static_cast<size_t>(wall.orientation)) = id;
    }
    return Select(idsByTile, [](const auto& entry) {
        const auto& [tile, ids] = entry;
        return Format("{0},{1};{2},{3},{4},{5}", tile.x, tile.y, ids[0], ids[1], ids[2], ids[3]);
    });
}

void WallGrid::ParseWallpaperLine(std::string_view line) {
    const std::vector<std::string_view> halves = Split(line, ';');
    const std::vector<std::string_view> coordinates = Split(halves[0], ',');
    if (halves.size() < 2 || coordinates.size() < 2) {
        throw FormatException("A line of wallpapers is written as x,y;up,right,down,left");
    }
    const Point tile{Parse<int>(coordinates[0]), Parse<int>(coordinates[1])};
    const std::vector<std::string_view> ids = Split(halves[1], ',');
    // Only standing walls take an id, so numbers for other sides are dropped. A short list is
    // accepted too: "3,4;7" sets the up wall and leaves the rest without an entry.
    for (const RoomWall wall : GetWallsOnTile(tile)) {
        if (const int side = static_cast<int>(wall.orientation); HasIndex(ids, side)) {
            wallpapers.Add(wall, Parse<int>(ids[side]));
        }
    }
}

} // namespace Velmor
