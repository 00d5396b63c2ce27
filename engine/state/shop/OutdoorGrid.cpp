/*
 * Keeps the objects that stand in the yard and decides which tiles they may take. Placing first
 * runs the same check that callers can ask for beforehand, which tests the yard's bounds and then
 * the room left by the objects already there. The bounds are computed from ShopGridData on each
 * call, so that data must be loaded before any of the placement or validation methods run.
 */
#include "engine/state/shop/OutdoorGrid.h"

#include "core/Type.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/state/shop/Layer.h"

namespace Velmor {

void OutdoorGrid::Describe(Type<OutdoorGrid>& type) {
    type.Field("placedOutdoorObjects", &OutdoorGrid::placedOutdoorObjects);
}

Point OutdoorGrid::OutdoorGridOffset() {
    const ShopGridData& settings = *ShopGridData::instance;
    // With 20 shop columns, 10 yard columns and 4 yard rows, this gives (5, -4): the yard covers x
    // 5 to 14 and y -4 to -1, ending right before shop row 0.
    return {(settings.m_maxColumns - settings.m_outdoorGridColumns) / 2, -settings.m_outdoorGridRows};
}

bool OutdoorGrid::TileOutsideCheck(Point tile) {
    const ShopGridData& settings = *ShopGridData::instance;
    const Point offset = OutdoorGridOffset();
    return tile.x < offset.x || tile.x >= offset.x + settings.m_outdoorGridColumns || tile.y < offset.y ||
           tile.y >= offset.y + settings.m_outdoorGridRows;
}

bool OutdoorGrid::CanPlaceOutdoorObject(const PlacedOutdoorShopObject& outdoorObject,
                                        Ptr<const PlacedShopObject> ignoreOutdoorObject) const {
    return !Any(outdoorObject.GlobalOccupiedGridTiles(), TileOutsideCheck) &&
           Layer::HasRoomFor(placedOutdoorObjects, outdoorObject, ignoreOutdoorObject);
}

void OutdoorGrid::PlaceOutdoorShopObject(Ref<PlacedOutdoorShopObject> outdoorObject) {
    // Checked before the list is touched, so a refused object leaves the yard as it was.
    if (!CanPlaceOutdoorObject(*outdoorObject)) {
        throw ArgumentException(
            "Cannot place outdoor object. Either object is outside of outdoor grid or overlaps "
            "with other outdoor objects");
    }
    placedOutdoorObjects.push_back(std::move(outdoorObject));
}

bool OutdoorGrid::CanRemoveOutdoorShopObject(const Ref<PlacedOutdoorShopObject>& outdoorObject) const {
    return Contains(placedOutdoorObjects, outdoorObject);
}

void OutdoorGrid::RemoveOutdoorShopObject(Ref<PlacedOutdoorShopObject> outdoorObject) {
    if (!RemoveFirst(placedOutdoorObjects, outdoorObject)) {
        throw ArgumentException("Could not remove outdoor object. Does not exist in outdoor grid.");
    }
}

Ref<PlacedOutdoorShopObject> OutdoorGrid::GetOutdoorShopObjectOnTile(Point tile) const {
    return Layer::ObjectOnTile(placedOutdoorObjects, tile);
}

GridValidationState OutdoorGrid::ValidateGrid() const {
    return ValidIf(All(placedOutdoorObjects, [this](const auto& object) { return CanPlaceOutdoorObject(*object); }));
}

} // namespace Velmor
