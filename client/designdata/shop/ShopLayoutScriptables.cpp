/*
 * Reads the layout of a new shop and the shapes of room modules, and turns the starting objects
 * into the engine's placeables. Each wrapper holds an asset, found by name, with its position,
 * orientation and level. When the grid asset is mapped, the start module, objects and carpets all
 * pass through ConvertToInitTilePlaceable.
 */
#include "client/designdata/shop/ShopLayoutScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/designdata/shop/ShopSkinScriptables.h"

namespace Velmor {

template const TypeInfo& TypeOf<ShopContainerDataScriptable>();

namespace {

using StartObjectWrapper = ShopGridDataScriptable::StartObjectWrapper;

// One field can name two kinds of asset, so room modules are tried first and shop objects after. A
// name that both kinds use gives the room module.
void SetObject(StartObjectWrapper& wrapper, std::string_view name) {
    wrapper.m_baseDataScriptable = FindAsset<RoomModuleScriptable>(name);
    if (!wrapper.m_baseDataScriptable) {
        wrapper.m_baseDataScriptable = GetAsset<IShopObjectDataScriptable>(name);
    }
}

} // namespace

void StartObjectWrapper::Describe(Type<StartObjectWrapper>& type) {
    type.Property(
            "object", [](const StartObjectWrapper& wrapper) { return ToText(wrapper.m_baseDataScriptable); }, SetObject)
        .Field("position", &StartObjectWrapper::m_position)
        .Field("orientation", &StartObjectWrapper::m_orientation)
        .Field("level", &StartObjectWrapper::m_level);
}

InitTilePlaceable StartObjectWrapper::ConvertToInitTilePlaceable() const {
    InitTilePlaceable placeable;
    // The placeable refers to the object through Link and not to the asset itself; the other
    // values are copied as they are.
    Link(placeable.m_baseDataID, m_baseDataScriptable);
    placeable.m_position = m_position;
    placeable.m_orientation = m_orientation;
    placeable.m_startLevel = m_level;
    return placeable;
}

void ShopGridDataScriptable::Describe(Type<ShopGridDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("startModule", &ShopGridDataScriptable::m_startModule)
        .Field("startObjects", &ShopGridDataScriptable::m_startObjects)
        .Field("startCarpets", &ShopGridDataScriptable::m_startCarpets);
}

void ShopGridDataScriptable::MapScriptableReferencesToBaseData() {
    // Without a start module the record keeps the value it has. The two lists below are replaced
    // in any case, and empty ones clear the record's.
    if (m_startModule.m_baseDataScriptable) {
        m_baseData->m_startModule = m_startModule.ConvertToInitTilePlaceable();
    }
    m_baseData->m_startMainFloorShopObjects = Select(m_startObjects, &StartObjectWrapper::ConvertToInitTilePlaceable);
    m_baseData->m_startCarpets = Select(m_startCarpets, &StartObjectWrapper::ConvertToInitTilePlaceable);
}

void RoomModuleScriptable::Describe(Type<RoomModuleScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Refers("tiles", &RoomModuleScriptable::m_occupiedTiles)
        .Field("tilesWithoutWalls", &RoomModuleScriptable::m_tilesWithoutWalls)
        .OptionalField("sprite", &RoomModuleScriptable::m_uiSpriteRef)
        .Field("sortingOrder", &RoomModuleScriptable::m_sortingOrder)
        .Field("hidden", &RoomModuleScriptable::m_hidden);
}

} // namespace Velmor
