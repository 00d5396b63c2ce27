/*
 * Builds a board's tiles and first items from maps of text. LayOutTiles turns the map into land
 * and water tiles and fills m_land, the lookup that the rest depends on; it must run before
 * OnAllRead, which places items on that land. MapBoard then hands items and blocked tiles to the
 * design object, and CustomInit registers the tiles globally.
 */
#include "client/designdata/board/GridDataScriptable.h"

#include "client/designdata/format/Fields.h"

namespace Velmor {
namespace {

constexpr char Nothing = ' ';
constexpr char Water = '~';
constexpr char BareGround = '.';

/// Row by row.
template <class Visit>
void ForEachMark(const std::vector<Mention>& map, Visit visit) {
    // Rows may differ in length, as each is read to its own end. A space yields no visit, so it
    // makes neither land nor water.
    for (int y = 0; y < CountOf(map); ++y) {
        for (int x = 0; x < CountOf(map[y].text); ++x) {
            if (map[y].text[x] != Nothing) {
                visit(Point(x, y), map[y].text[x], map[y]);
            }
        }
    }
}

Ref<GridTile> MakeTile(int id, Point position, bool water) {
    const Ref<GridTile> tile = MakeRef<GridTile>();
    tile->Id = id;
    tile->Name = position.ToString();
    tile->position = position;
    tile->waterTile = water;
    return tile;
}

} // namespace

void GridDataScriptable::Describe(Type<GridDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("map", &GridDataScriptable::m_map)
        .Field("colors", &GridDataScriptable::m_markColors)
        .Field("itemMap", &GridDataScriptable::m_itemMap)
        .Field("legend", &GridDataScriptable::m_itemLegend)
        .Field("items", &GridDataScriptable::m_itemPositions)
        .Field("areas", &GridDataScriptable::m_cloudLockedBlockedScriptable)
        .AfterRead(&GridDataScriptable::LayOutTiles);
}

Ptr<const GridTile> GridDataScriptable::LandTileAt(Point position) const {
    const Ptr<const GridTile> tile = m_land.GetOr(position);
    if (!tile) {
        throw KeyNotFoundException(Format("There is no land tile at {0}", position));
    }
    return tile;
}

std::vector<Point> GridDataScriptable::PointsMarked(std::string_view marks) const {
    // Points in m_land were taken from m_map itself, so the indexing stays within the text. Water
    // is not in m_land, so asking for its mark finds nothing.
    return Where(m_land.Keys(), [&](Point point) { return Contains(marks, m_map[point.y].text[point.x]); });
}

void GridDataScriptable::ClearInitialized() {
    ScriptableOf::ClearInitialized();
    GridTile().ClearInstances();
}

void GridDataScriptable::MapBoard() const {
    // Entries without an item are left out before their Id is read. Both lists are replaced as a
    // whole, so this can be called again after the blocked tiles change.
    m_baseData->starterGridItems =
        Select(Where(m_starterGridItems, &StarterGridItem::m_gridItem), [](const StarterGridItem& item) {
            return GridData::StarterGridItem{item.m_gridTilePoint, item.m_gridItem->GetItemData()->Id};
        });
    m_baseData->starterBlockedTiles = Select(BlockedTilePoints(), [this](Point point) { return LandTileAt(point); });
}

void GridDataScriptable::ListDefaults(DefaultValues& defaults) const {
    defaults["areas"] = "CloudLockedBlocked";
}

void GridDataScriptable::OnAllRead() {
    ForEachMark(m_itemMap, [this](Point position, char mark, const Mention& row) {
        // The legend is asked first, so it may give even the ground or water mark to an item.
        // Without an entry those two mean no item, and another mark is reported against its row.
        if (const auto item = m_itemLegend.Find(std::string(1, mark))) {
            row.Resolve([&](std::string_view) { PlaceItem(*item, position); });
        } else if (mark != BareGround && mark != Water) {
            row.Fail(Format("The legend has no \"{0}\"", mark));
        }
    });
    for (const auto& [name, positions] : m_itemPositions) {
        positions.Resolve([&](std::string_view text) {
            for (const std::string_view position : Split(text, ';')) {
                PlaceItem(GetAsset<IGridItemScriptable>(name), Point::Parse(position));
            }
        });
    }
}

void GridDataScriptable::CustomInit() {
    GridTile().ClearInstances();
    GridTile::AddRangeToBaseData(m_tiles);
    GridTile::AddRangeToBaseData(m_waterTiles);
}

void GridDataScriptable::LayOutTiles() {
    // White goes in front as the colour of marks without an entry, which shifts the designer's
    // colours by one. A mark in the second entry is found at 1 and stored as 2; an unlisted mark
    // gets 0.
    m_colors = m_markColors.Values();
    m_colors.insert(m_colors.begin(), Color::White);
    ForEachMark(m_map, [this](Point position, char mark, const Mention&) {
        if (mark != Water) {
            // The count is taken before the tile is added, so Ids start at 1 and the colour index
            // of a tile sits at its Id - 1.
            m_land[position] = m_tiles.emplace_back(MakeTile(CountOf(m_tiles) + 1, position, false));
            const auto hasMark = [&](const auto& entry) { return Contains(entry.first, mark); };
            m_tileColorIndexList.push_back(FindIndex(m_markColors, hasMark) + 1);
        }
    });
    // Water needs a second pass so that land Ids have no gaps: with 50 land tiles, the first water
    // tile gets 51.
    ForEachMark(m_map, [this](Point position, char mark, const Mention&) {
        if (mark == Water) {
            m_waterTiles.emplace_back(MakeTile(CountOf(m_tiles) + CountOf(m_waterTiles) + 1, position, true));
        }
    });
}

void GridDataScriptable::PlaceItem(Ptr<const IGridItemScriptable> item, Point position) {
    // Going through LandTileAt makes an item on water or off the map throw. Two items on one tile
    // are both kept.
    m_starterGridItems.push_back({LandTileAt(position)->position, item});
}

} // namespace Velmor
