#pragma once

#include <optional>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

/// Something on the shop's plan: a design, an anchor tile and a quarter-turn. It stays the same object when it is moved
/// or taken off the plan.
class PlacedShopObject : public EntityState<> {
public:
    static void Describe(Type<PlacedShopObject>& type);

    static Ref<PlacedShopObject> CreatePlaceable(int baseDataId, Point position, ShopOrientation shopOrientation,
                                                 PlaceableType placeableType);
    template <class Kind>
    static Ref<Kind> CreatePlaceable(int baseDataId, Point position, ShopOrientation shopOrientation) {
        return Cast<Kind>(CreatePlaceable(baseDataId, position, shopOrientation, Kind::placeableType));
    }

    virtual PlaceableType GetPlaceableType() const = 0;
    /// The copy's Id is 0.
    Ref<PlacedShopObject> CopyPlaceable() const;

    Point Position() const { return m_position; }
    void SetPosition(Point position);
    /// Where the object's local +y axis points.
    ShopOrientation Orientation() const { return m_moduleOrientation; }
    void SetOrientation(ShopOrientation orientation);

    /// From a point of the design's footprint to a tile of the shop, and back.
    Point GetTranslatedPoint(Point localPoint) const;
    Point GetLocalPoint(Point globalPoint) const;

    /// The Id of a RoomModule for a module, and of a ShopObjectData for all others.
    int BasePlaceableId = 0;

protected:
    PlacedShopObject() = default;

    /// Refreshes the cache of what the object covers.
    virtual void RecalculatePosition() const = 0;

private:
    Point m_position;
    ShopOrientation m_moduleOrientation = ShopOrientation::Up;
};

using PlacedShopObjects = std::vector<Ref<PlacedShopObject>>;

/// A placed object that covers tiles. One whose design is unknown covers none.
class TilePlaceable : public PlacedShopObject {
public:
    static void Describe(Type<TilePlaceable>& type);

    /// The design's footprint; empty when the design is unknown or of another kind.
    virtual const std::vector<Point>& GetLocalOccupiedTiles() const = 0;

    const OrderedSet<Point>& GlobalOccupiedGridTiles() const;
    const std::vector<Point>& GlobalOccupiedGridTileList() const { return m_globalOccupiedGridTileList; }
    bool Covers(Point tile) const { return GlobalOccupiedGridTiles().contains(tile); }
    bool Overlaps(const TilePlaceable& other) const;

    bool IsPerimeterTile(Point tile) const;
    std::vector<Point> GetPerimeterTiles() const;

protected:
    TilePlaceable() = default;

    void RecalculatePosition() const override;

private:
    std::vector<Point> GetOccupiedGridTiles() const;

    mutable std::optional<OrderedSet<Point>> m_globalOccupiedGridTiles;
    mutable std::vector<Point> m_globalOccupiedGridTileList;
};

class PlacedModule final : public TilePlaceable {
public:
    static constexpr PlaceableType placeableType = PlaceableType::Module;

    static void Describe(Type<PlacedModule>& type);

    PlaceableType GetPlaceableType() const override { return placeableType; }
    const std::vector<Point>& GetLocalOccupiedTiles() const override;
    Ptr<const RoomModule> BaseShopObject() const;
};

class PlacedCarpetShopObject final : public TilePlaceable {
public:
    static constexpr PlaceableType placeableType = PlaceableType::Carpet;

    static void Describe(Type<PlacedCarpetShopObject>& type);

    PlaceableType GetPlaceableType() const override { return placeableType; }
    const std::vector<Point>& GetLocalOccupiedTiles() const override;
    Ptr<const CarpetShopObject> BaseShopObject() const;
};

class PlacedMainFloorShopObject final : public TilePlaceable {
public:
    static constexpr PlaceableType placeableType = PlaceableType::MainFloor;

    static void Describe(Type<PlacedMainFloorShopObject>& type);

    PlaceableType GetPlaceableType() const override { return placeableType; }
    const std::vector<Point>& GetLocalOccupiedTiles() const override;
    Ptr<const MainFloorShopObject> BaseShopObject() const;
};

class PlacedOutdoorShopObject final : public TilePlaceable {
public:
    static constexpr PlaceableType placeableType = PlaceableType::Outdoor;

    static void Describe(Type<PlacedOutdoorShopObject>& type);

    PlaceableType GetPlaceableType() const override { return placeableType; }
    const std::vector<Point>& GetLocalOccupiedTiles() const override;
    Ptr<const OutdoorShopObject> BaseShopObject() const;
};

/// A decoration, which covers wall segments in place of tiles.
class PlacedWallShopObject final : public PlacedShopObject {
public:
    static constexpr PlaceableType placeableType = PlaceableType::Wall;

    static void Describe(Type<PlacedWallShopObject>& type);

    PlaceableType GetPlaceableType() const override { return placeableType; }
    Ptr<const WallShopObject> BaseShopObject() const;

    const OrderedSet<RoomWall>& GlobalWallPlacements() const;
    RoomWall GetTranslatedWallPosition(RoomWall localPlacement) const;
    bool Covers(RoomWall wall) const { return GlobalWallPlacements().contains(wall); }
    bool Overlaps(const PlacedWallShopObject& other) const;

protected:
    void RecalculatePosition() const override;

private:
    OrderedSet<RoomWall> GetGlobalWallPlacements() const;

    mutable std::optional<OrderedSet<RoomWall>> m_globalWallPlacements;
};

} // namespace Velmor
