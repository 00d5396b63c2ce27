#pragma once

#include "client/server/RequestCallback.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/BaseValidationData.h"
#include "engine/protocol/requests/BuyableRequests.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/protocol/requests/MergeMapRequests.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/protocol/responses/MergeMapResponses.h"

namespace Velmor {

/// Moving, merging and building on the board, and its areas, bubbles and butterflies.
class IMergeGridClient {
public:
    virtual ~IMergeGridClient() = default;

    virtual RequestTask MergeGridItems(const Ref<DragGridItemValidationData>& data,
                                       const Reply<SpawnedItemsResponse>& success,
                                       const Reply<SpawnedItemsResponse>& error) = 0;
    virtual RequestTask UseItemOnOtherItem(const Ref<DragGridItemValidationData>& data,
                                           const Reply<UseOtherItemResponse>& success) = 0;
    virtual RequestTask SwapGridItems(const Ref<DragGridItemValidationData>& data,
                                      const Reply<BaseResponse>& success) = 0;
    virtual RequestTask MoveGridItem(const Ref<DragGridItemValidationData>& data, const Reply<BaseResponse>& success,
                                     const Reply<BaseResponse>& error) = 0;
    virtual RequestTask ReleaseUnspawned(const Ref<ClickGridItemValidationData>& data,
                                         const Reply<SpawnedItemsResponse>& success) = 0;
    virtual RequestTask UpdateLockedTileList(const Ref<ClickGridItemValidationData>& data,
                                             const Reply<BaseResponse>& success) = 0;
    virtual RequestTask StartBuildGridItem(const Ref<ClickGridItemValidationData>& data,
                                           const Reply<CompletionTimeResponse>& success) = 0;
    virtual RequestTask SpeedupBuildGridItem(const Ref<ClickGridItemValidationData>& data,
                                             const Reply<BaseResponse>& success) = 0;
    virtual RequestTask SendBuildCompleted(const Ref<MultipleGridItemValidationData>& data,
                                           const Reply<BaseResponse>& success) = 0;
    virtual RequestTask PurchaseLockedAreaBuyable(const Ref<BuyableValidationData>& data,
                                                  const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask UnlockCloudArea(const Ref<GenericValidationData>& data,
                                        const Reply<SpawnedItemsResponse>& success,
                                        const Reply<SpawnedItemsResponse>& error) = 0;
    virtual RequestTask SpawnBubbleItems(const Ref<SpawnBubbleValidationData>& data,
                                         const Reply<SpawnedItemsResponse>& success) = 0;
    virtual RequestTask ClaimButterflyItem(const Ref<ClaimButterflyItemValidationData>& data,
                                           const Reply<SpawnedItemsResponse>& success) = 0;
    virtual RequestTask SpawnButterflies(const Reply<SpawnedButterfliesResponse>& success) = 0;
    virtual RequestTask RedeemDiscoveryReward(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) = 0;
    /// The id is that of the item's main tile.
    virtual RequestTask RemoveItemWithShovel(const Ref<GenericValidationData>& data,
                                             const Reply<BaseResponse>& success) = 0;
};

/// Board items that are picked up.
class IGridCollectibleClient {
public:
    virtual ~IGridCollectibleClient() = default;

    virtual RequestTask CollectItem(const Ref<ClickGridItemValidationData>& data,
                                    const Reply<BaseResponse>& success) = 0;
};

/// The harvests that a worker brings in.
class IHarvestClient {
public:
    virtual ~IHarvestClient() = default;

    virtual RequestTask StartHarvest(const Ref<ClickGridItemValidationData>& data,
                                     const Reply<StartHarvestResponse>& success) = 0;
    virtual RequestTask CompleteHarvest(const Ref<ClickGridItemValidationData>& data,
                                        const Reply<SpawnedItemsResponse>& success) = 0;
    virtual RequestTask FreeSpeedupHarvest(const Ref<ClickGridItemValidationData>& data,
                                           const Reply<BaseResponse>& success) = 0;
};

/// Farms that produce by themselves.
class IProductionFarmClient {
public:
    virtual ~IProductionFarmClient() = default;

    virtual RequestTask CollectHarvest(const Ref<ClickGridItemValidationData>& data,
                                       const Reply<CollectHarvestResponse>& success) = 0;
    virtual RequestTask FreeSpeedupProductionFarm(const Ref<ClickGridItemValidationData>& data,
                                                  const Reply<BaseResponse>& success) = 0;
};

/// Harvesting and feeding a mansion.
class IMansionClient {
public:
    virtual ~IMansionClient() = default;

    virtual RequestTask StartHarvestMansion(const Ref<ClickGridItemValidationData>& data,
                                            const Reply<StartHarvestMansionResponse>& success) = 0;
    virtual RequestTask SpeedupRefreshMansion(const Ref<ClickGridItemValidationData>& data,
                                              const Reply<BaseResponse>& success) = 0;
    virtual RequestTask GivePointsToMansion(const Ref<DragGridItemValidationData>& data,
                                            const Reply<SpawnedItemsResponse>& success) = 0;
};

/// Chests on the board.
class IChestClient {
public:
    virtual ~IChestClient() = default;

    virtual RequestTask OpenChest(const Ref<ClickGridItemValidationData>& data,
                                  const Reply<OpenChestResponse>& success) = 0;
};

/// Meeting a character whose last piece lies on the board.
class ITrustCharacterClient {
public:
    virtual ~ITrustCharacterClient() = default;

    virtual RequestTask UnlockTrustCharacter(const Ref<ClickGridItemValidationData>& data,
                                             const Reply<SpawnedItemsResponse>& success) = 0;
};

/// The scratch ticket for free energy.
class IFreeEnergyScratchClient {
public:
    virtual ~IFreeEnergyScratchClient() = default;

    virtual RequestTask GetRandomEnergyState(const Ref<FreeEnergyScratchValidationData>& data,
                                             const Reply<FreeEnergyScratchResponse>& success) = 0;
};

/// Finishing a board item's timer or a craft for gems.
class IGemSpeedUpClient {
public:
    virtual ~IGemSpeedUpClient() = default;

    virtual RequestTask Purchase(const Ref<GridItemGemSpeedUpValidationData>& data,
                                 const Reply<BaseResponse>& success) = 0;
    virtual RequestTask Purchase(const Ref<CraftSlotGemSpeedUpValidationData>& data,
                                 const Reply<BaseResponse>& success) = 0;
};

/// The market for board items.
class IMergeMarketClient {
public:
    virtual ~IMergeMarketClient() = default;

    virtual RequestTask RefreshMergeMarket(const Ref<BaseValidationData>& data,
                                           const Reply<MergeMarketResponse>& success) = 0;
    virtual RequestTask Purchase(const Ref<MergeMarketValidationData>& data, const Reply<BaseResponse>& success) = 0;
    virtual RequestTask PurchaseRefreshMarket(const Ref<MergeMarketRefreshValidationData>& data,
                                              const Reply<MergeMarketRefreshPurchaseResponse>& success) = 0;
};

} // namespace Velmor
