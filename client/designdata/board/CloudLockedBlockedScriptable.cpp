/*
 * Turns the written description of a board's cloud areas, locked areas and blocked tiles into the
 * area objects that the engine looks up. It works in two stages. OnAllRead resolves names, marks
 * and tile lists into ids and points on the records, and MapScriptableReferencesToBaseData then
 * builds and registers a LockedArea or CloudArea from each record. The second stage copies what
 * the first has worked out, so the order matters, and both need the board in m_gridData.
 */
#include "client/designdata/board/CloudLockedBlockedScriptable.h"

#include "client/designdata/Link.h"
#include "client/designdata/board/GridDataScriptable.h"
#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "engine/data/board/grid/Areas.h"

namespace Velmor {
namespace {

template <class Record>
int IdOfArea(const std::vector<Record>& areas, std::string_view name, std::string_view kind) {
    // Compares with the name as written, not with m_name, which LayOut fills in later. This lets
    // an area refer to one further down the list that hasn't been laid out yet.
    const int index = FindIndex(areas, [&](const Record& area) { return area.m_writtenName.text == name; });
    if (index < 0) {
        throw KeyNotFoundException(Format("There is no {0} named \"{1}\"", kind, name));
    }
    return areas[index].m_areaId;
}

// Picks the area's own tile that lies nearest to the mean, since the mean itself may fall outside
// the area. For (0,0), (1,0) and (5,0) the mean is (2,0), so the result is (1,0). The list must
// not be empty: the mean divides by its size, and ranges::min needs at least one element.
Point MiddleOf(const std::vector<Point>& points) {
    const Point mean = Point(Sum(points, &Point::x), Sum(points, &Point::y)) / CountOf(points);
    return std::ranges::min(points, {}, [&](Point point) { return Point::Distance(point, mean); });
}

/// The area with its tiles, registered. One with the Id of an earlier one replaces that.
template <class Area>
Area& RegisterArea(const StarterArea& record, const CloudLockedBlockedScriptable& asset) {
    const Ref<Area> area = MakeRef<Area>();
    area->Id = record.m_areaId;
    area->Name = record.m_name;
    for (const Point point : record.m_gridTilePoints) {
        area->gridTiles.insert(asset.m_gridData->LandTileAt(point));
    }
    // A duplicate Id is reported on the board's asset, as the records are not assets themselves.
    // The caller fills in the remaining fields through the returned reference, after the area has
    // been registered.
    area->AddToBaseData([&] { asset.LogError(Format("Duplicate data exists for id: {0}. {1}", area->Id, area)); });
    return *area;
}

} // namespace

void StarterArea::Describe(Type<StarterArea>& type) {
    type.Field("id", &StarterArea::m_areaId)
        .Field("name", &StarterArea::m_writtenName)
        .OptionalField("marks", &StarterArea::m_writtenMarks)
        .OptionalField("tiles", &StarterArea::m_writtenTiles)
        .OptionalField("marker", &StarterArea::m_writtenMarker)
        .Field("opensAreas", &StarterArea::m_writtenOpensAreas)
        .AfterRead(RequireBound<StarterArea>);
}

void StarterLockedArea::Describe(Type<StarterLockedArea>& type) {
    type.Base<StarterArea>()
        .OptionalField("buyable", &StarterLockedArea::m_buyable)
        .Field("unlockedByCloud", &StarterLockedArea::m_unlockedByCloud)
        .OptionalField("missionRequirement", &StarterLockedArea::m_missionRequirement)
        .Field("freeWorkersNeeded", &StarterLockedArea::m_freeWorkersNeeded);
}

void StarterCloudArea::Describe(Type<StarterCloudArea>& type) {
    type.Base<StarterArea>()
        .Field("playerLevel", &StarterCloudArea::m_playerLevel)
        .OptionalField("trustCharacter", &StarterCloudArea::m_trustCharacter)
        .Field("trustCharacterLevel", &StarterCloudArea::m_trustCharacterLevel)
        .Field("startAccessible", &StarterCloudArea::m_startAccessible)
        .OptionalField("opensCloud", &StarterCloudArea::m_writtenOpensCloud);
}

void CloudLockedBlockedScriptable::Describe(Type<CloudLockedBlockedScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("board", &CloudLockedBlockedScriptable::m_gridData)
        .OptionalField("blockedMarks", &CloudLockedBlockedScriptable::m_blockedMarks)
        .OptionalField("blockedTiles", &CloudLockedBlockedScriptable::m_blockedTiles)
        .Field("cloudAreas", &CloudLockedBlockedScriptable::m_starterCloudArea)
        .Field("lockedAreas", &CloudLockedBlockedScriptable::m_starterLockedArea);
}

int CloudLockedBlockedScriptable::CloudAreaId(std::string_view name) const {
    return IdOfArea(m_starterCloudArea, name, "cloud area");
}

int CloudLockedBlockedScriptable::LockedAreaId(std::string_view name) const {
    return IdOfArea(m_starterLockedArea, name, "locked area");
}

void CloudLockedBlockedScriptable::ClearInitialized() {
    BaseDataScriptable::ClearInitialized();
    // Areas are registered by this asset and not by assets of their own, so their two registries
    // have to be cleared here as well.
    LockedArea::ClearInstancesStatic();
    CloudArea::ClearInstancesStatic();
}

void CloudLockedBlockedScriptable::MapScriptableReferencesToBaseData() {
    // Emptied first, so that mapping a second time doesn't report each area as a duplicate of its
    // earlier self.
    LockedArea::ClearInstancesStatic();
    for (const StarterLockedArea& record : m_starterLockedArea) {
        auto& area = RegisterArea<LockedArea>(record, *this);
        Link(area.buyable, record.m_buyable);
        area.unlockedByCloud = record.m_unlockedByCloud;
        area.m_areaIdsToUnlock = record.m_areaIdsToUnlock;
    }
    // Cloud areas have a registry of their own, so a cloud area and a locked area may share an Id.
    CloudArea::ClearInstancesStatic();
    for (const StarterCloudArea& record : m_starterCloudArea) {
        auto& area = RegisterArea<CloudArea>(record, *this);
        area.playerLevel = record.m_playerLevel;
        area.trustCharacterId = record.m_trustCharacterId;
        area.trustCharacterLevel = record.m_trustCharacterLevel;
        area.startAccessible = record.m_startAccessible;
        area.m_cloudAreaIdToUnlock = record.m_cloudAreaIdToUnlock;
        area.m_lockedAreaIdsToUnlock = record.m_lockedAreaIdsToUnlock;
    }
}

// Maps the board again through its own asset; the areas registered here are not touched by this
// method itself.
void CloudLockedBlockedScriptable::UpdateGridData() const {
    m_gridData->MapBoard();
}

void CloudLockedBlockedScriptable::ListDefaults(DefaultValues& defaults) const {
    // The keys have to be spelled like the field names in Describe.
    defaults["board"] = "GridData";
    defaults["blockedMarks"] = "#";
}

// Waits until everything is read because it needs the board's tiles and the full lists of areas,
// in which an entry may name a later one.
void CloudLockedBlockedScriptable::OnAllRead() {
    m_blockedTilePoints = PointsOf(m_blockedMarks, m_blockedTiles);
    for (StarterLockedArea& area : m_starterLockedArea) {
        LayOut(area);
        area.m_areaIdsToUnlock = LockedAreasOpenedBy(area);
    }
    for (StarterCloudArea& area : m_starterCloudArea) {
        LayOut(area);
        area.m_lockedAreaIdsToUnlock = LockedAreasOpenedBy(area);
        Link(area.m_trustCharacterId, area.m_trustCharacter);
        // Opening another cloud is optional; without it the id keeps the value it had.
        if (area.m_writtenOpensCloud) {
            area.m_cloudAreaIdToUnlock =
                area.m_writtenOpensCloud.Resolve([this](std::string_view name) { return CloudAreaId(name); });
        }
    }
}

// Joins two ways of naming tiles: marks drawn on the board, and a written list separated by
// semicolons. The listed points are appended without a check for repeats, so a tile named both
// ways appears twice and counts twice in MiddleOf's mean.
std::vector<Point> CloudLockedBlockedScriptable::PointsOf(const Mention& marks, const Mention& tiles) const {
    std::vector<Point> points = m_gridData->PointsMarked(marks.text);
    if (tiles) {
        tiles.Resolve([&](std::string_view text) {
            for (const std::string_view point : Split(text, ';')) {
                // Goes through the board's land tile and takes its position, so a written point is
                // tied to a tile that the board knows.
                points.push_back(m_gridData->LandTileAt(Point::Parse(point))->position);
            }
        });
    }
    return points;
}

void CloudLockedBlockedScriptable::LayOut(StarterArea& area) const {
    area.m_name = area.m_writtenName.text;
    area.m_gridTilePoints = PointsOf(area.m_writtenMarks, area.m_writtenTiles);
    // Has to stay ahead of the marker below, because MiddleOf can't work on an empty list.
    if (area.m_gridTilePoints.empty()) {
        area.m_writtenName.Fail(Format("The area \"{0}\" has no tiles", area.m_name));
    }
    // A written marker wins and is taken as it is, without a test that it lies inside the area.
    area.m_tilePointForUI =
        area.m_writtenMarker ? area.m_writtenMarker.Resolve(Point::Parse) : MiddleOf(area.m_gridTilePoints);
}

// Used for both kinds of area: what a cloud area opens through this list is locked areas too,
// while the cloud it opens has a field of its own. The ids keep the written order.
std::vector<int> CloudLockedBlockedScriptable::LockedAreasOpenedBy(const StarterArea& area) const {
    return Select(area.m_writtenOpensAreas, [this](const Mention& opened) {
        return opened.Resolve([this](std::string_view name) { return LockedAreaId(name); });
    });
}

} // namespace Velmor
