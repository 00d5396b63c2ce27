/*
 * Registers the fields of the shop's grounds and starting layout, and turns a placed object back
 * into a layout entry. An entry holds the Id of the design rather than a pointer to it, along with
 * position, orientation and start level.
 */
#include "engine/data/shop/ShopGridData.h"

#include "core/Type.h"
#include "engine/state/shop/PlacedShopObject.h"

namespace Velmor {

void InitTilePlaceable::Describe(Type<InitTilePlaceable>& type) {
    type.Field("m_baseDataID", &InitTilePlaceable::m_baseDataID)
        .LeftToCode()
        .Field("m_position", &InitTilePlaceable::m_position)
        .Field("m_orientation", &InitTilePlaceable::m_orientation)
        .Field("m_startLevel", &InitTilePlaceable::m_startLevel);
}

// Copies Id, position and orientation, but not a level: `m_startLevel` keeps its default of 0,
// whatever was placed. A caller that wants another level must set it afterwards.
InitTilePlaceable::InitTilePlaceable(const TilePlaceable& placeable)
    : m_baseDataID(placeable.BasePlaceableId),
      m_position(placeable.Position()),
      m_orientation(placeable.Orientation()) {}

void ShopGridData::Describe(Type<ShopGridData>& type) {
    // The two default skins are registered as optional, unlike the sizes and the starting objects.
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Grid")
        .Field("m_maxRows", &ShopGridData::m_maxRows)
        .Field("m_maxColumns", &ShopGridData::m_maxColumns)
        .Field("m_outdoorGridRows", &ShopGridData::m_outdoorGridRows)
        .Field("m_outdoorGridColumns", &ShopGridData::m_outdoorGridColumns)
        .Field("m_maxFloorTiles", &ShopGridData::m_maxFloorTiles)
        .Field("m_startModule", &ShopGridData::m_startModule)
        .Field("m_startMainFloorShopObjects", &ShopGridData::m_startMainFloorShopObjects)
        .Field("m_startCarpets", &ShopGridData::m_startCarpets)
        .OptionalField("m_defaultFloorSkin", &ShopGridData::m_defaultFloorSkin)
        .OptionalField("m_defaultWallpaper", &ShopGridData::m_defaultWallpaper);
}

} // namespace Velmor
