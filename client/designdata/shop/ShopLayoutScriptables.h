#pragma once

#include "client/designdata/ScriptableOf.h"
#include "engine/data/shop/ShopContainerData.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/data/shop/ShopObjectData.h"

namespace Velmor {

class FloorSkinScriptable;
class WallpaperScriptable;

/// What a new shop looks like.
class ShopGridDataScriptable final : public ScriptableOf<ShopGridData, ShopGridDataScriptable> {
public:
    struct StartObjectWrapper {
        static void Describe(Type<StartObjectWrapper>& type);

        InitTilePlaceable ConvertToInitTilePlaceable() const;

        /// A shop object or a room module.
        Ptr<const BaseDataScriptable> m_baseDataScriptable;
        Point m_position;
        ShopOrientation m_orientation = ShopOrientation::Up;
        int m_level = 0;
    };

    static void Describe(Type<ShopGridDataScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    StartObjectWrapper m_startModule;
    std::vector<StartObjectWrapper> m_startObjects;
    std::vector<StartObjectWrapper> m_startCarpets;
};

class RoomModuleScriptable final : public ScriptableOf<RoomModule, RoomModuleScriptable> {
public:
    static void Describe(Type<RoomModuleScriptable>& type);

    std::vector<Point> m_occupiedTiles;
    /// Its doorways.
    std::vector<Point> m_tilesWithoutWalls;
    SpriteReference m_uiSpriteRef;
    // Its place in the module menu, and whether that leaves it out.
    int m_sortingOrder = 0;
    bool m_hidden = false;
};

class ShopContainerDataScriptable final : public ScriptableOf<ShopContainerData, ShopContainerDataScriptable> {};

} // namespace Velmor
