/*
 * Tells the type system how the requests of the merge board and its market are laid out. Each
 * description links BaseValidationData first and then adds the request's own fields, every one
 * under a string that must be kept when the member is renamed. The two market requests can also be
 * built from a Buyable, of which they keep nothing but the Id.
 */
#include "engine/protocol/requests/MergeMapRequests.h"

#include "core/Type.h"
#include "engine/data/buyables/Buyable.h"

namespace Velmor {

void ClickGridItemValidationData::Describe(Type<ClickGridItemValidationData>& type) {
    type.Base<BaseValidationData>().Field("gridItemPosition", &ClickGridItemValidationData::gridItemPosition);
}

void MultipleGridItemValidationData::Describe(Type<MultipleGridItemValidationData>& type) {
    type.Base<BaseValidationData>().Field("gridItemPositions", &MultipleGridItemValidationData::gridItemPositions);
}

void DragGridItemValidationData::Describe(Type<DragGridItemValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("startPosition", &DragGridItemValidationData::startPosition)
        .Field("targetPosition", &DragGridItemValidationData::targetPosition);
}

void SpawnBubbleValidationData::Describe(Type<SpawnBubbleValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("bubbleId", &SpawnBubbleValidationData::bubbleId)
        .Field("spawnOrigin", &SpawnBubbleValidationData::spawnOrigin);
}

void ClaimButterflyItemValidationData::Describe(Type<ClaimButterflyItemValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("butterflyId", &ClaimButterflyItemValidationData::butterflyId)
        .Field("spawnOrigin", &ClaimButterflyItemValidationData::spawnOrigin);
}

void MergeMarketValidationData::Describe(Type<MergeMarketValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("buyableId", &MergeMarketValidationData::buyableId)
        .Field("bubbleId", &MergeMarketValidationData::bubbleId);
}

// Defined here because reading the Id needs the full Buyable type, which the header only declares.
// The pointer is followed without a test, so it must not be null. A buyable with Id 12 and a
// bubbleId of 3 give the same request as the constructor that takes the numbers 12 and 3.
MergeMarketValidationData::MergeMarketValidationData(Ptr<const Buyable> buyable, int bubbleId)
    : buyableId(buyable->Id), bubbleId(bubbleId) {}

void MergeMarketRefreshValidationData::Describe(Type<MergeMarketRefreshValidationData>& type) {
    type.Base<BaseValidationData>().Field("buyableId", &MergeMarketRefreshValidationData::buyableId);
}

// Needs a non-null buyable too, for the same reason.
MergeMarketRefreshValidationData::MergeMarketRefreshValidationData(Ptr<const Buyable> buyable)
    : buyableId(buyable->Id) {}

void FreeEnergyScratchValidationData::Describe(Type<FreeEnergyScratchValidationData>& type) {
    type.Base<BaseValidationData>().Field("boxID", &FreeEnergyScratchValidationData::boxID);
}

} // namespace Velmor
