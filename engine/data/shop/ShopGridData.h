#pragma once

#include <vector>

#include "engine/data/board/grid/Point.h"
#include "engine/data/shop/ShopSkinData.h"

namespace Velmor {

class TilePlaceable;

/// One object of the layout that every shop starts with.
struct InitTilePlaceable {
    static void Describe(Type<InitTilePlaceable>& type);

    InitTilePlaceable() = default;
    explicit InitTilePlaceable(const TilePlaceable& placeable);

    int m_baseDataID = 1;
    Point m_position;
    ShopOrientation m_orientation = ShopOrientation::Down;
    int m_startLevel = 0;
};

/// The size of the shop's grounds, and what a new shop looks like.
class ShopGridData final : public SingletonBaseData<ShopGridData> {
public:
    static void Describe(Type<ShopGridData>& type);

    int m_maxRows = 10;
    int m_maxColumns = 10;
    int m_outdoorGridRows = 3;
    int m_outdoorGridColumns = 6;
    int m_maxFloorTiles = 360;
    InitTilePlaceable m_startModule;
    std::vector<InitTilePlaceable> m_startMainFloorShopObjects;
    std::vector<InitTilePlaceable> m_startCarpets;
    Ptr<const FloorSkinData> m_defaultFloorSkin;
    Ptr<const WallpaperData> m_defaultWallpaper;
};

} // namespace Velmor
