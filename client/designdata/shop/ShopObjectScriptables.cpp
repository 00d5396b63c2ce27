/*
 * Names the content fields of everything that can stand, lie or hang in a shop, keeps a register
 * of these assets, and picks how a piece of furniture looks at its upgrade level. The concrete
 * kinds build on the fields of IShopObjectDataScriptable. CustomInit enters each asset in the
 * shared Instances, and ClearInitialized empties it.
 */
#include "client/designdata/shop/ShopObjectScriptables.h"

#include "client/designdata/buyables/ShopBuyableScriptables.h"
#include "client/designdata/format/Fields.h"
#include "engine/state/shop/FurnitureInventory.h"

namespace Velmor {

template const TypeInfo& TypeOf<ShopObjectDataScriptable>();

void IShopObjectDataScriptable::Describe(Type<IShopObjectDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("category", &IShopObjectDataScriptable::m_category)
        .Field("subCategory", &IShopObjectDataScriptable::m_subCategory)
        .OptionalField("sprite", &IShopObjectDataScriptable::m_displaySpriteRef)
        .OptionalField("effectSprite", &IShopObjectDataScriptable::m_effectSpriteRef);
}

void IShopObjectDataScriptable::ClearInitialized() {
    // Instances is emptied together with the base class's state, so that no entries of an earlier
    // initialisation remain when the assets are entered anew.
    BaseDataScriptable::ClearInitialized();
    Instances.Clear();
}

void IShopObjectDataScriptable::CustomInit() {
    // The asset is entered under its engine record, so GetBaseData must already have one to give.
    Instances.Add(*GetBaseData(), this);
}

void OutdoorObjectScriptable::Describe(Type<OutdoorObjectScriptable>& type) {
    // The tiles are read from and written to the engine record directly, whereas carpets and
    // furniture keep theirs in a member of the asset.
    type.Base<IShopObjectDataScriptable>().Property(
        "tiles", [](const OutdoorObjectScriptable& asset) { return asset.m_baseData->LocalOccupiedGridTiles; },
        [](OutdoorObjectScriptable& asset, std::vector<Point> tiles) {
            asset.m_baseData->LocalOccupiedGridTiles = std::move(tiles);
        });
}

void CarpetScriptable::Describe(Type<CarpetScriptable>& type) {
    type.Base<IShopObjectDataScriptable>()
        .Refers("tiles", &CarpetScriptable::m_occupiedTiles)
        .OptionalField("template", &CarpetScriptable::m_prefabRef);
}

void WallDecorationScriptable::Describe(Type<WallDecorationScriptable>& type) {
    type.Base<IShopObjectDataScriptable>().Refers("walls", &WallDecorationScriptable::m_roomWalls);
}

void LevelCosmetic::Describe(Type<LevelCosmetic>& type) {
    type.Field("level", &LevelCosmetic::m_upgradeLevelReq)
        .OptionalField("template", &LevelCosmetic::m_prefabRef)
        .OptionalField("sprite", &LevelCosmetic::m_displaySpriteRef);
}

void MainFloorShopObjectScriptable::Describe(Type<MainFloorShopObjectScriptable>& type) {
    using Furniture = MainFloorShopObjectScriptable;
    type.Base<IShopObjectDataScriptable>()
        .Refers("upgradeBuyableGold", &Furniture::m_upgradeBuyableGold)
        .Refers("upgradeBuyableGem", &Furniture::m_upgradeBuyableGem)
        .Refers("tiles", &Furniture::m_occupiedTiles)
        .Field("cosmetics", &Furniture::m_cosmetics)
        .Field("missionSpawnPoint", &Furniture::m_actualMissionSpawnPoint)
        .Field("missionSpawnOrientation", &Furniture::m_actualMissionSpawnOrientation);
}

// Finds the cosmetic with the highest level requirement that the object has reached. With
// requirements 0, 3 and 5, an object at level 4 gets the one for 3. The list need not be sorted,
// and of two equal requirements the first listed wins. The result refers into m_cosmetics, so it
// lasts only as long as that list is unchanged.
const LevelCosmetic& MainFloorShopObjectScriptable::GetHighestAvailableCosmetics(
    Ptr<const UpgradableShopObject> upgradableShopObject) const {
    if (!upgradableShopObject) {
        // Without an object there is no level to compare, so the first listed cosmetic is used,
        // whatever its requirement. at() throws std::out_of_range for an empty list.
        return m_cosmetics.at(0);
    }
    Ptr<const LevelCosmetic> highest;
    for (const LevelCosmetic& cosmetic : m_cosmetics) {
        const bool reached = cosmetic.m_upgradeLevelReq <= upgradableShopObject->upgradeLevel;
        if (reached && (!highest || cosmetic.m_upgradeLevelReq > highest->m_upgradeLevelReq)) {
            highest = &cosmetic;
        }
    }
    // Relies on at least one cosmetic being within reach. An entry for the lowest upgrade level
    // ensures that.
    return *highest;
}

} // namespace Velmor
