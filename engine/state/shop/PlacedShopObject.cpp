/*
 * Works out which tiles or wall segments a placed object covers from its design, anchor and
 * quarter-turn. The setters and the step after reading a save call the virtual
 * RecalculatePosition, which rebuilds the cached cover for the kind at hand. Queries such as
 * Covers and Overlaps read that cache and fill it on first use. Design footprints are in local
 * coordinates, and GetTranslatedPoint and GetLocalPoint convert between those and shop tiles.
 */
#include "engine/state/shop/PlacedShopObject.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Numbers.h"
#include "core/Type.h"

namespace Velmor {
namespace {

constexpr std::string_view GridNamespace = "Velmor.KettlewickEngine.State.Shop.Grid";

Ref<PlacedShopObject> MakePlaceable(PlaceableType placeableType) {
    switch (placeableType) {
        case PlaceableType::Module: return MakeRef<PlacedModule>();
        case PlaceableType::Carpet: return MakeRef<PlacedCarpetShopObject>();
        case PlaceableType::Wall: return MakeRef<PlacedWallShopObject>();
        case PlaceableType::MainFloor: return MakeRef<PlacedMainFloorShopObject>();
        case PlaceableType::Outdoor: return MakeRef<PlacedOutdoorShopObject>();
        default: throw ArgumentException(Format("PlaceableType {0} is not supported", placeableType));
    }
}

/// Wide, because an anchor comes from a save or a request and may be any number.
struct Offset {
    int64_t x;
    int64_t y;

    // Turns the offset about the anchor so that local +y ends up pointing along the orientation.
    // For example (1, 2) becomes (2, -1) for Right, (-1, -2) for Down and (-2, 1) for Left; Up
    // leaves it alone.
    Offset Rotated(ShopOrientation orientation) const {
        switch (orientation) {
            case ShopOrientation::Right: return {y, -x};
            case ShopOrientation::Down: return {-x, -y};
            case ShopOrientation::Left: return {-y, x};
            default: return *this;
        }
    }

    // Four equal turns lead back to the start, so three more undo the first: (2, -1) for Right
    // goes through (-1, -2) and (-2, 1) back to (1, 2).
    Offset RotatedBack(ShopOrientation orientation) const {
        return Rotated(orientation).Rotated(orientation).Rotated(orientation);
    }
};

template <class Design>
const std::vector<Point>& FootprintOf(int id) {
    // Static, because the function returns a reference that must outlive the call when there is no
    // design to point into.
    static const std::vector<Point> none;
    const Ptr<const Design> design = As<Design>(Design::GetInstanceOrDefault(id));
    return design ? design->LocalOccupiedGridTiles : none;
}

} // namespace

void PlacedShopObject::Describe(Type<PlacedShopObject>& type) {
    type.Base<EntityState>()
        .Field("BasePlaceableId", &PlacedShopObject::BasePlaceableId)
        .Field("Position", &PlacedShopObject::m_position)
        .Field("Orientation", &PlacedShopObject::m_moduleOrientation)
        .AfterRead(&PlacedShopObject::RecalculatePosition);
}

Ref<PlacedShopObject> PlacedShopObject::CreatePlaceable(int baseDataId, Point position, ShopOrientation shopOrientation,
                                                        PlaceableType placeableType) {
    // The id and anchor are written straight to their fields and the orientation goes last through
    // its setter, so the cover is computed once, with all three in place. Changing BasePlaceableId
    // later does not refresh the cache by itself.
    const Ref<PlacedShopObject> placeable = MakePlaceable(placeableType);
    placeable->BasePlaceableId = baseDataId;
    placeable->m_position = position;
    placeable->SetOrientation(shopOrientation);
    return placeable;
}

Ref<PlacedShopObject> PlacedShopObject::CopyPlaceable() const {
    return CreatePlaceable(BasePlaceableId, m_position, m_moduleOrientation, GetPlaceableType());
}

void PlacedShopObject::SetPosition(Point position) {
    m_position = position;
    RecalculatePosition();
}

void PlacedShopObject::SetOrientation(ShopOrientation orientation) {
    m_moduleOrientation = orientation;
    RecalculatePosition();
}

Point PlacedShopObject::GetTranslatedPoint(Point localPoint) const {
    // With the anchor at (10, 5) and orientation Right, local (1, 2) turns into (2, -1) and lands
    // on tile (12, 4). The sum is made in 64 bits, so an extreme anchor cannot overflow before
    // ToInt narrows it.
    const Offset offset = Offset{localPoint.x, localPoint.y}.Rotated(m_moduleOrientation);
    return {ToInt(m_position.x + offset.x), ToInt(m_position.y + offset.y)};
}

Point PlacedShopObject::GetLocalPoint(Point globalPoint) const {
    // The inverse of GetTranslatedPoint: subtract the anchor first, then undo the turn. Tile (12,
    // 4) with anchor (10, 5) and orientation Right gives (2, -1), then local (1, 2). Widening
    // before the subtraction keeps distant points from overflowing.
    const Offset offset{int64_t{globalPoint.x} - m_position.x, int64_t{globalPoint.y} - m_position.y};
    const Offset local = offset.RotatedBack(m_moduleOrientation);
    return {ToInt(local.x), ToInt(local.y)};
}

void TilePlaceable::Describe(Type<TilePlaceable>& type) {
    type.Base<PlacedShopObject>();
}

// The reference is to the object's own cache, which the next move or turn replaces. A caller that
// needs the old tiles after that must copy them first.
const OrderedSet<Point>& TilePlaceable::GlobalOccupiedGridTiles() const {
    if (!m_globalOccupiedGridTiles) {
        RecalculatePosition();
    }
    return *m_globalOccupiedGridTiles;
}

bool TilePlaceable::Overlaps(const TilePlaceable& other) const {
    return Any(other.GlobalOccupiedGridTiles(), [this](Point tile) { return Covers(tile); });
}

// A covered tile with at least one side open to a tile the object does not cover. In a 3 by 3
// object that is all but the centre tile; a single tile is its own perimeter.
bool TilePlaceable::IsPerimeterTile(Point tile) const {
    return Covers(tile) && Any(TileSides, [&](ShopOrientation side) { return !Covers(TileAcross(tile, side)); });
}

std::vector<Point> TilePlaceable::GetPerimeterTiles() const {
    return Where(GlobalOccupiedGridTiles(), [this](Point tile) { return IsPerimeterTile(tile); });
}

// Const because it changes only the mutable caches, which lets a query fill them. The list comes
// first, as the set is built from it; both must be renewed together or they would describe
// different places.
void TilePlaceable::RecalculatePosition() const {
    m_globalOccupiedGridTileList = GetOccupiedGridTiles();
    m_globalOccupiedGridTiles.emplace(m_globalOccupiedGridTileList.begin(), m_globalOccupiedGridTileList.end());
}

std::vector<Point> TilePlaceable::GetOccupiedGridTiles() const {
    return Select(GetLocalOccupiedTiles(), [this](Point local) { return GetTranslatedPoint(local); });
}

void PlacedModule::Describe(Type<PlacedModule>& type) {
    type.Base<TilePlaceable>().Namespace(GridNamespace);
}

// A module's id is looked up among the RoomModule designs, while the other tile kinds look theirs
// up among the ShopObjectData, so equal ids of the two sorts are unrelated.
const std::vector<Point>& PlacedModule::GetLocalOccupiedTiles() const {
    return FootprintOf<RoomModule>(BasePlaceableId);
}

Ptr<const RoomModule> PlacedModule::BaseShopObject() const {
    return RoomModule::GetInstance(BasePlaceableId);
}

void PlacedCarpetShopObject::Describe(Type<PlacedCarpetShopObject>& type) {
    type.Base<TilePlaceable>().Namespace(GridNamespace);
}

const std::vector<Point>& PlacedCarpetShopObject::GetLocalOccupiedTiles() const {
    return FootprintOf<CarpetShopObject>(BasePlaceableId);
}

Ptr<const CarpetShopObject> PlacedCarpetShopObject::BaseShopObject() const {
    return Cast<CarpetShopObject>(ShopObjectData::GetInstance(BasePlaceableId));
}

void PlacedMainFloorShopObject::Describe(Type<PlacedMainFloorShopObject>& type) {
    type.Base<TilePlaceable>().Namespace(GridNamespace);
}

const std::vector<Point>& PlacedMainFloorShopObject::GetLocalOccupiedTiles() const {
    return FootprintOf<MainFloorShopObject>(BasePlaceableId);
}

Ptr<const MainFloorShopObject> PlacedMainFloorShopObject::BaseShopObject() const {
    return Cast<MainFloorShopObject>(ShopObjectData::GetInstance(BasePlaceableId));
}

void PlacedOutdoorShopObject::Describe(Type<PlacedOutdoorShopObject>& type) {
    type.Base<TilePlaceable>().Namespace(GridNamespace);
}

const std::vector<Point>& PlacedOutdoorShopObject::GetLocalOccupiedTiles() const {
    return FootprintOf<OutdoorShopObject>(BasePlaceableId);
}

Ptr<const OutdoorShopObject> PlacedOutdoorShopObject::BaseShopObject() const {
    return Cast<OutdoorShopObject>(ShopObjectData::GetInstance(BasePlaceableId));
}

void PlacedWallShopObject::Describe(Type<PlacedWallShopObject>& type) {
    type.Base<PlacedShopObject>().Namespace(GridNamespace);
}

Ptr<const WallShopObject> PlacedWallShopObject::BaseShopObject() const {
    return Cast<WallShopObject>(ShopObjectData::GetInstance(BasePlaceableId));
}

const OrderedSet<RoomWall>& PlacedWallShopObject::GlobalWallPlacements() const {
    if (!m_globalWallPlacements) {
        RecalculatePosition();
    }
    return *m_globalWallPlacements;
}

// The tile turns about the anchor and the side turns by the same amount; doing only one would put
// the decoration on the wrong edge. The orientation's number serves as the count of quarter-turns,
// so the enum's values must stay in turning order.
RoomWall PlacedWallShopObject::GetTranslatedWallPosition(RoomWall localPlacement) const {
    return {GetTranslatedPoint(localPlacement.tilePlacement),
            Turned(localPlacement.orientation, static_cast<int>(Orientation()))};
}

// Compares tile and side together, so two decorations on different sides of one tile do not
// overlap.
bool PlacedWallShopObject::Overlaps(const PlacedWallShopObject& other) const {
    return Any(other.GlobalWallPlacements(), [this](RoomWall wall) { return Covers(wall); });
}

void PlacedWallShopObject::RecalculatePosition() const {
    m_globalWallPlacements = GetGlobalWallPlacements();
}

OrderedSet<RoomWall> PlacedWallShopObject::GetGlobalWallPlacements() const {
    OrderedSet<RoomWall> walls;
    // Asks whether the design exists before BaseShopObject is used, so a decoration with an
    // unknown id covers no walls and can still be created.
    if (ShopObjectData::GetInstanceOrDefault(BasePlaceableId)) {
        for (const RoomWall local : BaseShopObject()->LocalWallPlacements) {
            walls.insert(GetTranslatedWallPosition(local));
        }
    }
    return walls;
}

} // namespace Velmor
