/*
 * Registers the requests that change the shop's objects, floor and walls. Each starts from
 * BaseValidationData and adds its fields by string name, and the spelling of these names differs
 * in style from field to field, so copy them exactly when you touch them.
 */
#include "engine/protocol/requests/ShopRequests.h"

#include "core/Type.h"

namespace Velmor {

void AddShopPlaceableValidationData::Describe(Type<AddShopPlaceableValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("BaseDataId", &AddShopPlaceableValidationData::BaseDataId)
        .Field("Position", &AddShopPlaceableValidationData::Position)
        .Field("shopOrientation", &AddShopPlaceableValidationData::shopOrientation)
        .Field("placeableType", &AddShopPlaceableValidationData::placeableType);
}

// The direction is called newOrientation here but shopOrientation in the request that adds an
// object.
void MoveShopPlaceableValidationData::Describe(Type<MoveShopPlaceableValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("from", &MoveShopPlaceableValidationData::from)
        .Field("to", &MoveShopPlaceableValidationData::to)
        .Field("newOrientation", &MoveShopPlaceableValidationData::newOrientation)
        .Field("placeableType", &MoveShopPlaceableValidationData::placeableType);
}

void RemoveShopPlaceableValidationData::Describe(Type<RemoveShopPlaceableValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("Tile", &RemoveShopPlaceableValidationData::Tile)
        .Field("placeableType", &RemoveShopPlaceableValidationData::placeableType);
}

// The name includes the m_ prefix of the member, and one map carries the changes for several
// skins.
void SetFloorSkinValidationData::Describe(Type<SetFloorSkinValidationData>& type) {
    type.Base<BaseValidationData>().Field("m_skinChanges", &SetFloorSkinValidationData::m_skinChanges);
}

void SetWallpapersValdationData::Describe(Type<SetWallpapersValdationData>& type) {
    type.Base<BaseValidationData>().Field("m_wallpaperChanges", &SetWallpapersValdationData::m_wallpaperChanges);
}

} // namespace Velmor
