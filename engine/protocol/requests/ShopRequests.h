/*
 * Holds the data of the shop edits: three requests handle a single object, and two handle surfaces
 * in bulk. The object requests carry tiles and a PlaceableType, and only adding one also needs a
 * base data id. The surface requests group their targets in a map by skin or wallpaper. A
 * default-constructed request holds placeholders such as 0, None or an empty map, to be filled in
 * afterwards.
 */
#pragma once

#include <vector>

#include "core/OrderedMap.h"
#include "engine/data/board/grid/Point.h"
#include "engine/data/shop/RoomWall.h"
#include "engine/data/shop/ShopEnums.h"
#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

/// Puts an object on the shop's plan.
struct AddShopPlaceableValidationData final : BaseValidationData {
    static void Describe(Type<AddShopPlaceableValidationData>& type);

    AddShopPlaceableValidationData() = default;
    AddShopPlaceableValidationData(int baseDataId, Point position, ShopOrientation shopOrientation,
                                   PlaceableType placeableType)
        : BaseDataId(baseDataId), Position(position), shopOrientation(shopOrientation), placeableType(placeableType) {}

    int BaseDataId = 0;
    Point Position;
    ShopOrientation shopOrientation = ShopOrientation::Up;
    PlaceableType placeableType = PlaceableType::None;
};

/// Moves or turns an object on the plan.
struct MoveShopPlaceableValidationData final : BaseValidationData {
    static void Describe(Type<MoveShopPlaceableValidationData>& type);

    MoveShopPlaceableValidationData() = default;
    MoveShopPlaceableValidationData(Point from, Point to, ShopOrientation newOrientation, PlaceableType placeableType)
        : from(from), to(to), newOrientation(newOrientation), placeableType(placeableType) {}

    // There is no separate flag for a turn: the request always carries both tiles and a direction,
    // so a turn on the spot is the same tile in from and to with another newOrientation.
    Point from;
    Point to;
    ShopOrientation newOrientation = ShopOrientation::Up;
    PlaceableType placeableType = PlaceableType::None;
};

/// Takes an object off the plan.
struct RemoveShopPlaceableValidationData final : BaseValidationData {
    static void Describe(Type<RemoveShopPlaceableValidationData>& type);

    RemoveShopPlaceableValidationData() = default;
    RemoveShopPlaceableValidationData(Point tile, PlaceableType placeableType)
        : Tile(tile), placeableType(placeableType) {}

    // The object is named by its tile and type, without an Id.
    Point Tile;
    PlaceableType placeableType = PlaceableType::None;
};

/// The tiles that get each floor skin, by its Id.
struct SetFloorSkinValidationData final : BaseValidationData {
    static void Describe(Type<SetFloorSkinValidationData>& type);

    SetFloorSkinValidationData() = default;
    // Takes the map by value and moves it into the member, so a caller that no longer needs its
    // map can pass it with std::move and save a copy.
    explicit SetFloorSkinValidationData(OrderedMap<int, std::vector<Point>> skinChanges)
        : m_skinChanges(std::move(skinChanges)) {}

    // With key 4 holding two tiles and key 7 holding one, a single request covers three tiles and
    // two skins.
    OrderedMap<int, std::vector<Point>> m_skinChanges;
};

/// The walls that get each wallpaper, by its Id.
struct SetWallpapersValdationData final : BaseValidationData {
    static void Describe(Type<SetWallpapersValdationData>& type);

    SetWallpapersValdationData() = default;
    explicit SetWallpapersValdationData(OrderedMap<int, std::vector<RoomWall>> wallpaperChanges)
        : m_wallpaperChanges(std::move(wallpaperChanges)) {}

    OrderedMap<int, std::vector<RoomWall>> m_wallpaperChanges;
};

} // namespace Velmor
