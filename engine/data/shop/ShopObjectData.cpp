/*
 * Registers the designs of placeable objects and finds the player level that the next copy needs.
 * The concrete kinds build on the fields of ShopObjectData and add their own shape, as tiles or as
 * wall segments. The level lookup has two forms, and the one that takes an inventory only finds
 * the count and hands it to the other.
 */
#include "engine/data/shop/ShopObjectData.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/state/shop/FurnitureInventory.h"

namespace Velmor {

void ShopObjectData::Describe(Type<ShopObjectData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Grid")
        .Field("startState", &ShopObjectData::startState)
        .Field("prestige", &ShopObjectData::prestige)
        .Field("shopObjectLimit", &ShopObjectData::shopObjectLimit)
        .Field("canRemove", &ShopObjectData::canRemove)
        .Field("playerLevelRequirement", &ShopObjectData::playerLevelRequirement)
        .Field("investmentBuildingLevelRequirement", &ShopObjectData::investmentBuildingLevelRequirement);
}

int ShopObjectData::CurrentPlayerLevelRequirement(int boughtCount) const {
    // With requirements of 5 and 10, the first copy needs level 5, the second level 10 and the
    // third none. The index check also covers an empty list, which means no requirement at all.
    return HasIndex(playerLevelRequirement, boughtCount) ? playerLevelRequirement[boughtCount] : 0;
}

int ShopObjectData::CurrentPlayerLevelRequirement(const FurnitureInventory& furnitureInventory) const {
    // The inventory is asked about this very object, so the count is that of this design alone.
    return CurrentPlayerLevelRequirement(furnitureInventory.BoughtCount(this));
}

void MainFloorShopObject::Describe(Type<MainFloorShopObject>& type) {
    type.Base<ShopObjectData>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Grid")
        .Field("LocalOccupiedGridTiles", &MainFloorShopObject::LocalOccupiedGridTiles)
        .AuthoredAs("tiles")
        .Field("FurnitureType", &MainFloorShopObject::FurnitureType)
        .Field("startLevel", &MainFloorShopObject::startLevel)
        .OptionalField("upgradeBuyableGold", &MainFloorShopObject::upgradeBuyableGold)
        .OptionalField("upgradeBuyableGem", &MainFloorShopObject::upgradeBuyableGem);
}

void CarpetShopObject::Describe(Type<CarpetShopObject>& type) {
    type.Base<ShopObjectData>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Grid")
        .Field("LocalOccupiedGridTiles", &CarpetShopObject::LocalOccupiedGridTiles)
        .AuthoredAs("tiles");
}

// The shape is a list of walls, each a tile and a side, because a tile alone would not tell which
// of its four sides is used.
void WallShopObject::Describe(Type<WallShopObject>& type) {
    type.Base<ShopObjectData>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Grid")
        .Field("LocalWallPlacements", &WallShopObject::LocalWallPlacements)
        .AuthoredAs("walls");
}

void OutdoorShopObject::Describe(Type<OutdoorShopObject>& type) {
    // Registered without an `AuthoredAs` name, unlike the tile lists of the other kinds.
    type.Base<ShopObjectData>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Grid")
        .Field("LocalOccupiedGridTiles", &OutdoorShopObject::LocalOccupiedGridTiles);
}

void RoomModule::Describe(Type<RoomModule>& type) {
    // A room module builds on BaseData directly, so it has no limit, prestige or level requirement
    // of its own.
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Grid")
        .Field("LocalOccupiedGridTiles", &RoomModule::LocalOccupiedGridTiles)
        .AuthoredAs("tiles");
}

} // namespace Velmor
