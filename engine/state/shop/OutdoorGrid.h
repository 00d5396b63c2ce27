#pragma once

#include "engine/state/shop/GridValidation.h"
#include "engine/state/shop/PlacedShopObject.h"

namespace Velmor {

/// The yard: a fixed rectangle centred below the shop area's first row.
class OutdoorGrid final {
public:
    static void Describe(Type<OutdoorGrid>& type);

    /// The yard's tile with the lowest x and y.
    static Point OutdoorGridOffset();
    static bool TileOutsideCheck(Point tile);

    bool CanPlaceOutdoorObject(const PlacedOutdoorShopObject& outdoorObject,
                               Ptr<const PlacedShopObject> ignoreOutdoorObject = nullptr) const;
    void PlaceOutdoorShopObject(Ref<PlacedOutdoorShopObject> outdoorObject);
    bool CanRemoveOutdoorShopObject(const Ref<PlacedOutdoorShopObject>& outdoorObject) const;
    void RemoveOutdoorShopObject(Ref<PlacedOutdoorShopObject> outdoorObject);
    Ref<PlacedOutdoorShopObject> GetOutdoorShopObjectOnTile(Point tile) const;

    GridValidationState ValidateGrid() const;

    std::vector<Ref<PlacedOutdoorShopObject>> placedOutdoorObjects;
};

} // namespace Velmor
