#pragma once

#include "client/designdata/board/CloudLockedBlockedScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/board/grid/GridData.h"
#include "engine/data/board/grid/GridTile.h"
#include "platform/math/Color.h"

namespace Velmor {

/// The board as a new player finds it. The designer draws it as a map of text, one character to a tile: x is the column
/// and y the row, from the top left.
class GridDataScriptable final : public ScriptableOf<GridData, GridDataScriptable> {
public:
    struct StarterGridItem {
        Point m_gridTilePoint;
        Ptr<const IGridItemScriptable> m_gridItem;
    };

    static void Describe(Type<GridDataScriptable>& type);

    const std::vector<Point>& BlockedTilePoints() const { return m_cloudLockedBlockedScriptable->m_blockedTilePoints; }
    const std::vector<StarterLockedArea>& StarterLockedAreas() const {
        return m_cloudLockedBlockedScriptable->m_starterLockedArea;
    }
    const std::vector<StarterCloudArea>& StarterCloudAreas() const {
        return m_cloudLockedBlockedScriptable->m_starterCloudArea;
    }

    /// Throws where there is no land.
    Ptr<const GridTile> LandTileAt(Point position) const;
    /// The land that the map draws with any of these characters, row by row.
    std::vector<Point> PointsMarked(std::string_view marks) const;

    void ClearInitialized() override;
    void MapScriptableReferencesToBaseData() override { MapBoard(); }
    /// Hands the first items and the blocked tiles to the design object.
    void MapBoard() const;

    std::vector<StarterGridItem> m_starterGridItems;
    std::vector<Ref<const GridTile>> m_tiles;
    std::vector<Ref<const GridTile>> m_waterTiles;
    /// The colours of the debug map, and which of them each land tile has, at its Id - 1.
    std::vector<Color> m_colors;
    std::vector<int> m_tileColorIndexList;
    Ptr<const CloudLockedBlockedScriptable> m_cloudLockedBlockedScriptable;

private:
    void ListDefaults(DefaultValues& defaults) const override;
    void OnAllRead() override;
    void CustomInit() override;
    void LayOutTiles();
    void PlaceItem(Ptr<const IGridItemScriptable> item, Point position);

    std::vector<Mention> m_map;
    OrderedMap<std::string, Color> m_markColors;
    std::vector<Mention> m_itemMap;
    OrderedMap<std::string, Ptr<const IGridItemScriptable>> m_itemLegend;
    /// The positions of each item, by its name.
    OrderedMap<std::string, Mention> m_itemPositions;
    OrderedMap<Point, Ptr<const GridTile>> m_land;
};

} // namespace Velmor
