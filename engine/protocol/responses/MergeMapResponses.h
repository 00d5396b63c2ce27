#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/protocol/BaseResponse.h"

namespace Velmor {

class ButterfliesState;
class Butterfly;
class GridItem;
class GridItemData;
class MergeMarketRecord;

/// The items that an action put on the board, with the server's ids.
struct SpawnedItemsResponse final : BaseResponse {
    static void Describe(Type<SpawnedItemsResponse>& type);

    using BaseResponse::BaseResponse;
    SpawnedItemsResponse(ResponseStatus status, std::vector<Ref<GridItem>> spawned)
        : BaseResponse(status), spawned(std::move(spawned)) {}

    std::vector<Ref<GridItem>> spawned;
};

/// The items that came out of a chest, and all that were rolled for it.
struct OpenChestResponse final : BaseResponse {
    static void Describe(Type<OpenChestResponse>& type);

    using BaseResponse::BaseResponse;
    OpenChestResponse(ResponseStatus status, std::vector<Ref<GridItem>> spawned,
                      std::optional<std::vector<Ptr<const GridItemData>>> randomed)
        : BaseResponse(status), spawned(std::move(spawned)), randomed(std::move(randomed)) {}

    std::vector<Ref<GridItem>> spawned;
    /// Absent when the chest had been rolled before.
    std::optional<std::vector<Ptr<const GridItemData>>> randomed;
};

/// Items rolled for a later release. The client does not ask for it.
struct RandomedItemsResponse final : BaseResponse {
    static void Describe(Type<RandomedItemsResponse>& type);

    using BaseResponse::BaseResponse;
    RandomedItemsResponse(ResponseStatus status, std::vector<Ptr<const GridItemData>> randomedGridItems)
        : BaseResponse(status), randomedGridItems(std::move(randomedGridItems)) {}

    std::vector<Ptr<const GridItemData>> randomedGridItems;
};

/// When the build that was started completes.
struct CompletionTimeResponse final : BaseResponse {
    static void Describe(Type<CompletionTimeResponse>& type);

    using BaseResponse::BaseResponse;
    CompletionTimeResponse(ResponseStatus status, DateTime completionTime)
        : BaseResponse(status), completionTime(completionTime) {}

    DateTime completionTime;
};

/// What came of using one item on another.
struct UseOtherItemResponse final : BaseResponse {
    static void Describe(Type<UseOtherItemResponse>& type);

    using BaseResponse::BaseResponse;
    UseOtherItemResponse(ResponseStatus status, float amountLeft, DateTime completionTime,
                         Ref<GridItem> spawnedGridItem, std::vector<Ptr<const GridItemData>> targetUnspawnedItems)
        : BaseResponse(status),
          amountLeft(amountLeft),
          completionTime(completionTime),
          spawnedGridItem(std::move(spawnedGridItem)),
          targetUnspawnedItems(std::move(targetUnspawnedItems)) {}

    /// Above 0, the instant worker finished the work and stays.
    float amountLeft = 0;
    DateTime completionTime;
    Ref<GridItem> spawnedGridItem;
    std::vector<Ptr<const GridItemData>> targetUnspawnedItems;
};

/// When a harvest ends, and what it will yield.
struct StartHarvestResponse final : BaseResponse {
    static void Describe(Type<StartHarvestResponse>& type);

    using BaseResponse::BaseResponse;
    StartHarvestResponse(ResponseStatus status, DateTime completionTime,
                         std::optional<std::vector<Ptr<const GridItemData>>> randomedGridItems)
        : BaseResponse(status), completionTime(completionTime), randomedGridItems(std::move(randomedGridItems)) {}

    DateTime completionTime;
    std::optional<std::vector<Ptr<const GridItemData>>> randomedGridItems;
};

/// The same for a mansion, with the end of its refresh window.
struct StartHarvestMansionResponse final : BaseResponse {
    static void Describe(Type<StartHarvestMansionResponse>& type);

    using BaseResponse::BaseResponse;
    StartHarvestMansionResponse(ResponseStatus status, DateTime completionTime, DateTime stepResetTime,
                                std::optional<std::vector<Ptr<const GridItemData>>> randomedGridItems)
        : BaseResponse(status),
          completionTime(completionTime),
          stepResetTime(stepResetTime),
          randomedGridItems(std::move(randomedGridItems)) {}

    DateTime completionTime;
    DateTime stepResetTime;
    std::optional<std::vector<Ptr<const GridItemData>>> randomedGridItems;
};

/// The items that a production farm released, and its next harvest.
struct CollectHarvestResponse final : BaseResponse {
    static void Describe(Type<CollectHarvestResponse>& type);

    using BaseResponse::BaseResponse;
    CollectHarvestResponse(ResponseStatus status, DateTime completionTime, std::vector<Ref<GridItem>> spawnedGridItems,
                           std::optional<std::vector<Ptr<const GridItemData>>> nextRandomItemsToSpawn)
        : BaseResponse(status),
          completionTime(completionTime),
          spawnedGridItems(std::move(spawnedGridItems)),
          nextRandomItemsToSpawn(std::move(nextRandomItemsToSpawn)) {}

    DateTime completionTime;
    std::vector<Ref<GridItem>> spawnedGridItems;
    /// Absent while items still wait.
    std::optional<std::vector<Ptr<const GridItemData>>> nextRandomItemsToSpawn;
};

/// The whole state of the butterflies after new ones have come.
struct SpawnedButterfliesResponse final : BaseResponse {
    static void Describe(Type<SpawnedButterfliesResponse>& type);

    using BaseResponse::BaseResponse;
    SpawnedButterfliesResponse(ResponseStatus status, const ButterfliesState& state);

    std::vector<Ref<Butterfly>> butterflies;
    Ref<Butterfly> adButterfly;
    DateTime nextSpawn;
    DateTime lastAdButterflySpawn;
};

/// The market's offers, and when they end.
struct MergeMarketResponse final : BaseResponse {
    static void Describe(Type<MergeMarketResponse>& type);

    using BaseResponse::BaseResponse;
    MergeMarketResponse(ResponseStatus status, std::vector<Ref<MergeMarketRecord>> records, DateTime expireTime)
        : BaseResponse(status), records(std::move(records)), expireTime(expireTime) {}

    std::vector<Ref<MergeMarketRecord>> records;
    DateTime expireTime;
};

/// The market's offers after a refresh was bought.
struct MergeMarketRefreshPurchaseResponse final : BaseResponse {
    static void Describe(Type<MergeMarketRefreshPurchaseResponse>& type);

    using BaseResponse::BaseResponse;
    MergeMarketRefreshPurchaseResponse(ResponseStatus status,
                                       std::optional<MergeMarketRefreshBuyableInfo> mergeMarketRefreshBuyableInfo)
        : BaseResponse(status), mergeMarketRefreshBuyableInfo(std::move(mergeMarketRefreshBuyableInfo)) {}

    std::optional<MergeMarketRefreshBuyableInfo> mergeMarketRefreshBuyableInfo;
};

/// The resource that a scratch ticket paid.
struct FreeEnergyScratchResponse final : BaseResponse {
    static void Describe(Type<FreeEnergyScratchResponse>& type);

    using BaseResponse::BaseResponse;
    FreeEnergyScratchResponse(ResponseStatus status, std::string resourceName)
        : BaseResponse(status), resourceName(std::move(resourceName)) {}

    std::string resourceName;
};

} // namespace Velmor
