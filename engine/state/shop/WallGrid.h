#pragma once

#include <string>

#include "engine/state/shop/GridValidation.h"
#include "engine/state/shop/PlacedShopObject.h"

namespace Velmor {

class ModuleGrid;

/// The walls of one room module, and the decorations with at least one segment on them.
struct ModuleWallData {
    OrderedSet<RoomWall> moduleWalls;
    OrderedSet<Ref<PlacedWallShopObject>> decorations;
};

/// The shop's walls, which stand wherever the floor ends, with their decorations and wallpapers.
class WallGrid final : public SingletonState {
public:
    static void Describe(Type<WallGrid>& type);

    bool CanPlaceWallDecoration(const PlacedWallShopObject& decoration,
                                Ptr<const PlacedShopObject> ignoreDecoration = nullptr) const;
    void PlaceWallDecoration(Ref<PlacedWallShopObject> decoration, const ModuleGrid& moduleGrid);
    void RemoveWallDecoration(Ref<PlacedWallShopObject> decoration);
    /// Drops the module's walls and decorations. Its wallpapers are the caller's to take.
    void ModuleRemoved(const PlacedModule& removedModule, PlacedShopObjects& removedPlaceables);

    Ref<PlacedWallShopObject> GetWallDecorationOnTile(Point tile) const;
    /// Lists a decoration once for each side of the tile that it covers.
    std::vector<Ref<PlacedWallShopObject>> GetWallDecorationsOnTile(Point tile) const;
    std::vector<RoomWall> GetWallsOnTile(Point tile) const;

    /// Brings a module's walls up to date with the floor around it. A lost wall takes its wallpaper and decoration
    /// along.
    void UpdateModuleWalls(const PlacedModule& module, const ModuleGrid& moduleGrid,
                           Ptr<PlacedShopObjects> removedPlaceables, bool updateWallpapers);
    void SetWallpapers(const std::vector<RoomWall>& walls, int colorId);
    void SetWallpaper(RoomWall wall, int colorId);

    GridValidationState ValidateGrid() const;
    void RecalculateCachedData(const ModuleGrid& moduleGrid);

    std::vector<Ref<PlacedWallShopObject>> placedWallShopObjects;
    /// A wall without an entry, or with 0, wears the default wallpaper.
    OrderedMap<RoomWall, int> wallpapers;

    // Derived from the floor, and not saved. A module is filed under its anchor tile.
    OrderedMap<Point, ModuleWallData> moduleWallDict;
    OrderedSet<RoomWall> availableWalls;

private:
    static OrderedSet<RoomWall> GetModuleWalls(const PlacedModule& module, const ModuleGrid& moduleGrid);

    bool HangsOnWalls(const PlacedWallShopObject& decoration) const;
    void LinkToModules(const Ref<PlacedWallShopObject>& decoration, const ModuleGrid& moduleGrid);
    void ColorNewWalls(const std::vector<RoomWall>& gained);
    /// One line for each tile: "x,y;up,right,down,left".
    std::optional<std::vector<std::string>> PopulateSerializedWallpapers() const;
    void ParseWallpaperLine(std::string_view line);

    /// The lines that were read, kept only until the walls that they speak of are known.
    std::optional<std::vector<std::string>> m_serializedWallpapers;
};

} // namespace Velmor
