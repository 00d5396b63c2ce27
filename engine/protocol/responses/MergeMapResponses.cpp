/*
 * Binds the fields of the board's answers to the keys under which they are read and written. Each
 * Describe first takes in the fields of BaseResponse and then adds its own, and none adds a step
 * after reading, so the payload is handed on as it was read. The keys are part of the protocol:
 * similar lists go by different names, such as spawned and spawnedGridItems, or randomed and
 * randomedGridItems, so a key cannot be made uniform on one side alone. The item, butterfly and
 * market headers are included because the response header only declares those types.
 */
#include "engine/protocol/responses/MergeMapResponses.h"

#include "core/Type.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/MergeMarketState.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

void SpawnedItemsResponse::Describe(Type<SpawnedItemsResponse>& type) {
    type.Base<BaseResponse>().Field("spawned", &SpawnedItemsResponse::spawned);
}

// The two lists differ in kind: spawned holds items with a state of their own, while randomed
// holds pointers to constant item data. As randomed is optional, an absent roll stays distinct
// from one that gave nothing.
void OpenChestResponse::Describe(Type<OpenChestResponse>& type) {
    type.Base<BaseResponse>()
        .Field("spawned", &OpenChestResponse::spawned)
        .Field("randomed", &OpenChestResponse::randomed);
}

void RandomedItemsResponse::Describe(Type<RandomedItemsResponse>& type) {
    type.Base<BaseResponse>().Field("randomedGridItems", &RandomedItemsResponse::randomedGridItems);
}

void CompletionTimeResponse::Describe(Type<CompletionTimeResponse>& type) {
    type.Base<BaseResponse>().Field("completionTime", &CompletionTimeResponse::completionTime);
}

// targetUnspawnedItems is a plain list here, not an optional one as in the harvest answers, so a
// receiver cannot tell an absent list from an empty one.
void UseOtherItemResponse::Describe(Type<UseOtherItemResponse>& type) {
    type.Base<BaseResponse>()
        .Field("amountLeft", &UseOtherItemResponse::amountLeft)
        .Field("completionTime", &UseOtherItemResponse::completionTime)
        .Field("spawnedGridItem", &UseOtherItemResponse::spawnedGridItem)
        .Field("targetUnspawnedItems", &UseOtherItemResponse::targetUnspawnedItems);
}

void StartHarvestResponse::Describe(Type<StartHarvestResponse>& type) {
    type.Base<BaseResponse>()
        .Field("completionTime", &StartHarvestResponse::completionTime)
        .Field("randomedGridItems", &StartHarvestResponse::randomedGridItems);
}

void StartHarvestMansionResponse::Describe(Type<StartHarvestMansionResponse>& type) {
    type.Base<BaseResponse>()
        .Field("completionTime", &StartHarvestMansionResponse::completionTime)
        .Field("stepResetTime", &StartHarvestMansionResponse::stepResetTime)
        .Field("randomedGridItems", &StartHarvestMansionResponse::randomedGridItems);
}

// completionTime belongs to the next harvest, not to the one whose items are in spawnedGridItems;
// nextRandomItemsToSpawn is the roll for that next harvest.
void CollectHarvestResponse::Describe(Type<CollectHarvestResponse>& type) {
    type.Base<BaseResponse>()
        .Field("completionTime", &CollectHarvestResponse::completionTime)
        .Field("spawnedGridItems", &CollectHarvestResponse::spawnedGridItems)
        .Field("nextRandomItemsToSpawn", &CollectHarvestResponse::nextRandomItemsToSpawn);
}

void SpawnedButterfliesResponse::Describe(Type<SpawnedButterfliesResponse>& type) {
    type.Base<BaseResponse>()
        .Field("butterflies", &SpawnedButterfliesResponse::butterflies)
        .Field("adButterfly", &SpawnedButterfliesResponse::adButterfly)
        .Field("nextSpawn", &SpawnedButterfliesResponse::nextSpawn)
        .Field("lastAdButterflySpawn", &SpawnedButterfliesResponse::lastAdButterflySpawn);
}

// Defined here and not in the header because it reads members of ButterfliesState, which the
// header only declares. It takes all four values from the one state, so the lists and the two
// times belong together; a field added to the answer must be filled here as well as named in
// Describe.
SpawnedButterfliesResponse::SpawnedButterfliesResponse(ResponseStatus status, const ButterfliesState& state)
    : BaseResponse(status),
      butterflies(state.butterflies),
      adButterfly(state.adButterfly),
      nextSpawn(state.nextSpawn),
      lastAdButterflySpawn(state.lastAdButterflySpawn) {}

void MergeMarketResponse::Describe(Type<MergeMarketResponse>& type) {
    type.Base<BaseResponse>()
        .Field("records", &MergeMarketResponse::records)
        .Field("expireTime", &MergeMarketResponse::expireTime);
}

// The offer info is held by value in an optional, so an answer built from a status alone carries
// none.
void MergeMarketRefreshPurchaseResponse::Describe(Type<MergeMarketRefreshPurchaseResponse>& type) {
    type.Base<BaseResponse>().Field("mergeMarketRefreshBuyableInfo",
                                    &MergeMarketRefreshPurchaseResponse::mergeMarketRefreshBuyableInfo);
}

void FreeEnergyScratchResponse::Describe(Type<FreeEnergyScratchResponse>& type) {
    type.Base<BaseResponse>().Field("resourceName", &FreeEnergyScratchResponse::resourceName);
}

} // namespace Velmor
