#pragma once

#include "client/server/clients/BoardClients.h"
#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

class MergeGridHttpClient final : public HTTPServiceClient, public IMergeGridClient {
public:
    RequestTask MergeGridItems(const Ref<DragGridItemValidationData>& data, const Reply<SpawnedItemsResponse>& success,
                               const Reply<SpawnedItemsResponse>& error) override {
        return Post("MergeMap/MergeGridItems", data, success, error);
    }
    RequestTask UseItemOnOtherItem(const Ref<DragGridItemValidationData>& data,
                                   const Reply<UseOtherItemResponse>& success) override {
        return Post("MergeMap/UseOtherItem", data, success);
    }
    RequestTask SwapGridItems(const Ref<DragGridItemValidationData>& data,
                              const Reply<BaseResponse>& success) override {
        return Post("MergeMap/SwapGridItems", data, success);
    }
    RequestTask MoveGridItem(const Ref<DragGridItemValidationData>& data, const Reply<BaseResponse>& success,
                             const Reply<BaseResponse>& error) override {
        return Post("MergeMap/MoveGridItem", data, success, error);
    }
    RequestTask ReleaseUnspawned(const Ref<ClickGridItemValidationData>& data,
                                 const Reply<SpawnedItemsResponse>& success) override {
        return Post("MergeMap/ReleaseUnspawned", data, success);
    }
    RequestTask UpdateLockedTileList(const Ref<ClickGridItemValidationData>& data,
                                     const Reply<BaseResponse>& success) override {
        return Post("MergeMap/UpdateLockedTileList", data, success);
    }
    RequestTask StartBuildGridItem(const Ref<ClickGridItemValidationData>& data,
                                   const Reply<CompletionTimeResponse>& success) override {
        return Post("MergeMap/StartBuild", data, success);
    }
    RequestTask SpeedupBuildGridItem(const Ref<ClickGridItemValidationData>& data,
                                     const Reply<BaseResponse>& success) override {
        return Post("MergeMap/SpeedupBuild", data, success);
    }
    RequestTask SendBuildCompleted(const Ref<MultipleGridItemValidationData>& data,
                                   const Reply<BaseResponse>& success) override {
        return Post("MergeMap/BuildCompleted", data, success);
    }
    RequestTask PurchaseLockedAreaBuyable(const Ref<BuyableValidationData>& data,
                                          const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("MergeMap/PurchaseLockedAreaBuyable", data, success);
    }
    RequestTask UnlockCloudArea(const Ref<GenericValidationData>& data, const Reply<SpawnedItemsResponse>& success,
                                const Reply<SpawnedItemsResponse>& error) override {
        return Post("MergeMap/UnlockCloudArea", data, success, error);
    }
    RequestTask SpawnBubbleItems(const Ref<SpawnBubbleValidationData>& data,
                                 const Reply<SpawnedItemsResponse>& success) override {
        return Post("MergeMap/SpawnBubbleItems", data, success);
    }
    RequestTask ClaimButterflyItem(const Ref<ClaimButterflyItemValidationData>& data,
                                   const Reply<SpawnedItemsResponse>& success) override {
        return Post("MergeMap/SpawnButterflyItem", data, success);
    }
    RequestTask SpawnButterflies(const Reply<SpawnedButterfliesResponse>& success) override {
        return Post("MergeMap/SpawnNewButterflies", success);
    }
    RequestTask RedeemDiscoveryReward(const Ref<GenericValidationData>& data,
                                      const Reply<BaseResponse>& success) override {
        return Post("MergeMap/RedeemDiscoveryReward", data, success);
    }
    RequestTask RemoveItemWithShovel(const Ref<GenericValidationData>& data,
                                     const Reply<BaseResponse>& success) override {
        return Post("MergeMap/RemoveItemWithShovel", data, success);
    }
};

class GridCollectibleHttpClient final : public HTTPServiceClient, public IGridCollectibleClient {
public:
    RequestTask CollectItem(const Ref<ClickGridItemValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("MergeMap/CollectItem", data, success);
    }
};

class HarvestableHttpClient final : public HTTPServiceClient, public IHarvestClient {
public:
    RequestTask StartHarvest(const Ref<ClickGridItemValidationData>& data,
                             const Reply<StartHarvestResponse>& success) override {
        return Post("MergeMap/StartHarvest", data, success);
    }
    RequestTask CompleteHarvest(const Ref<ClickGridItemValidationData>& data,
                                const Reply<SpawnedItemsResponse>& success) override {
        return Post("MergeMap/CompleteHarvest", data, success);
    }
    RequestTask FreeSpeedupHarvest(const Ref<ClickGridItemValidationData>& data,
                                   const Reply<BaseResponse>& success) override {
        return Post("MergeMap/FreeSpeedupHarvest", data, success);
    }
};

class ProductionFarmHttpClient final : public HTTPServiceClient, public IProductionFarmClient {
public:
    RequestTask CollectHarvest(const Ref<ClickGridItemValidationData>& data,
                               const Reply<CollectHarvestResponse>& success) override {
        return Post("MergeMap/CollectHarvestPF", data, success);
    }
    RequestTask FreeSpeedupProductionFarm(const Ref<ClickGridItemValidationData>& data,
                                          const Reply<BaseResponse>& success) override {
        return Post("MergeMap/FreeSpeedupPF", data, success);
    }
};

class MansionHttpClient final : public HTTPServiceClient, public IMansionClient {
public:
    RequestTask StartHarvestMansion(const Ref<ClickGridItemValidationData>& data,
                                    const Reply<StartHarvestMansionResponse>& success) override {
        return Post("MergeMap/StartHarvestMansion", data, success);
    }
    RequestTask SpeedupRefreshMansion(const Ref<ClickGridItemValidationData>& data,
                                      const Reply<BaseResponse>& success) override {
        return Post("MergeMap/SpeedupRefreshMansion", data, success);
    }
    RequestTask GivePointsToMansion(const Ref<DragGridItemValidationData>& data,
                                    const Reply<SpawnedItemsResponse>& success) override {
        return Post("MergeMap/GivePointsToMansion", data, success);
    }
};

class ChestHttpClient final : public HTTPServiceClient, public IChestClient {
public:
    RequestTask OpenChest(const Ref<ClickGridItemValidationData>& data,
                          const Reply<OpenChestResponse>& success) override {
        return Post("MergeMap/OpenChest", data, success);
    }
};

class TrustCharacterHttpClient final : public HTTPServiceClient, public ITrustCharacterClient {
public:
    RequestTask UnlockTrustCharacter(const Ref<ClickGridItemValidationData>& data,
                                     const Reply<SpawnedItemsResponse>& success) override {
        return Post("MergeMap/UnlockTrustCharacter", data, success);
    }
};

class FreeEnergyScratchHttpClient final : public HTTPServiceClient, public IFreeEnergyScratchClient {
public:
    RequestTask GetRandomEnergyState(const Ref<FreeEnergyScratchValidationData>& data,
                                     const Reply<FreeEnergyScratchResponse>& success) override {
        return Post("FreeEnergyScratch/GetRandomEnergyState", data, success);
    }
    RequestTask RefreshStates(const Ref<BaseValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("FreeEnergyScratch/RefreshStates", data, success);
    }
};

class SpeedUpGridItemHttpClient final : public HTTPServiceClient, public IGemSpeedUpClient {
public:
    RequestTask Purchase(const Ref<GridItemGemSpeedUpValidationData>& data,
                         const Reply<BaseResponse>& success) override {
        return Post("BuyableSystem/GridItemGemSpeedUp", data, success);
    }
    RequestTask Purchase(const Ref<CraftSlotGemSpeedUpValidationData>& data,
                         const Reply<BaseResponse>& success) override {
        return Post("BuyableSystem/CraftSlotGemSpeedUp", data, success);
    }
};

class MergeMarketHttpClient final : public HTTPServiceClient, public IMergeMarketClient {
public:
    RequestTask RefreshMergeMarket(const Ref<BaseValidationData>& data,
                                   const Reply<MergeMarketResponse>& success) override {
        return Post("MergeMarket/RefreshMergeMarket", data, success);
    }
    RequestTask Purchase(const Ref<MergeMarketValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("MergeMarket/Purchase", data, success);
    }
    RequestTask PurchaseRefreshMarket(const Ref<MergeMarketRefreshValidationData>& data,
                                      const Reply<MergeMarketRefreshPurchaseResponse>& success) override {
        return Post("MergeMarket/PurchaseRefreshMarket", data, success);
    }
};

} // namespace Velmor
