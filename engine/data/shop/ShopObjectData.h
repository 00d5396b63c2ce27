#pragma once

#include <vector>

#include "engine/data/base/BaseData.h"
#include "engine/data/shop/RoomWall.h"

namespace Velmor {

class FurnitureInventory;
class ShopObjectUpgradeBuyable;

/// The design of anything that can be placed in the shop, but for room modules.
class ShopObjectData : public BaseData<ShopObjectData> {
public:
    static void Describe(Type<ShopObjectData>& type);

    virtual PlaceableType GetPlaceableType() const { return PlaceableType::None; }
    /// `None` for all but containers and workbenches.
    virtual Velmor::FurnitureType GetFurnitureType() const { return Velmor::FurnitureType::None; }

    bool HasLimit() const { return shopObjectLimit > 0; }
    /// The player level that the next copy needs, or 0.
    int CurrentPlayerLevelRequirement(int boughtCount) const;
    int CurrentPlayerLevelRequirement(const FurnitureInventory& furnitureInventory) const;
    bool HasPlayerLevelRequirement(int boughtCount) const { return CurrentPlayerLevelRequirement(boughtCount) > 0; }
    bool HasInvestmentBuildingLevelRequirement() const { return investmentBuildingLevelRequirement > 0; }

    /// A hidden object is not offered for sale.
    ShopState startState = ShopState::Unlocked;
    int prestige = 0;
    /// How many the player may own; 0 or less for any number.
    int shopObjectLimit = 0;
    bool canRemove = true;
    /// By the number of copies already bought.
    std::vector<int> playerLevelRequirement;
    /// The level that the alliance's town hall must have.
    int investmentBuildingLevelRequirement = 0;
};

/// Furniture that stands on the floor: a container, a workbench or a decoration.
class MainFloorShopObject final : public ShopObjectData {
public:
    static constexpr PlaceableType placeableType = PlaceableType::MainFloor;

    static void Describe(Type<MainFloorShopObject>& type);

    PlaceableType GetPlaceableType() const override { return placeableType; }
    Velmor::FurnitureType GetFurnitureType() const override { return FurnitureType; }

    std::vector<Point> LocalOccupiedGridTiles;
    Velmor::FurnitureType FurnitureType = Velmor::FurnitureType::None;
    /// The upgrade level of a new one.
    int startLevel = 0;
    Ptr<const ShopObjectUpgradeBuyable> upgradeBuyableGold;
    Ptr<const ShopObjectUpgradeBuyable> upgradeBuyableGem;
};

/// Lies under the furniture.
class CarpetShopObject final : public ShopObjectData {
public:
    static constexpr PlaceableType placeableType = PlaceableType::Carpet;

    static void Describe(Type<CarpetShopObject>& type);

    PlaceableType GetPlaceableType() const override { return placeableType; }

    std::vector<Point> LocalOccupiedGridTiles;
};

/// Hangs on one or more wall segments.
class WallShopObject final : public ShopObjectData {
public:
    static constexpr PlaceableType placeableType = PlaceableType::Wall;

    static void Describe(Type<WallShopObject>& type);

    PlaceableType GetPlaceableType() const override { return placeableType; }

    std::vector<RoomWall> LocalWallPlacements;
};

/// Stands in the yard before the shop.
class OutdoorShopObject final : public ShopObjectData {
public:
    static constexpr PlaceableType placeableType = PlaceableType::Outdoor;

    static void Describe(Type<OutdoorShopObject>& type);

    PlaceableType GetPlaceableType() const override { return placeableType; }

    std::vector<Point> LocalOccupiedGridTiles;
};

/// The shape of a piece of room.
class RoomModule final : public BaseData<RoomModule> {
public:
    static void Describe(Type<RoomModule>& type);

    std::vector<Point> LocalOccupiedGridTiles;
};

} // namespace Velmor
