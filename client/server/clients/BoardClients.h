/*
 * Maps the actions on the merge board, and the features around it, to server requests. Each
 * operation has a default body that passes a path, mostly with data, and its callbacks to Post and
 * returns the task; a backend that decides for itself overrides it. Few operations accept an error
 * callback. For a request without one, the dispatcher answers a refusal by raising
 * OnSaveOutOfSyncError, so a view that has already changed the save relies on that to be put
 * right.
 */
#pragma once

#include "client/server/clients/ServiceClient.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/BaseValidationData.h"
#include "engine/protocol/requests/BuyableRequests.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/protocol/requests/MergeMapRequests.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/protocol/responses/MergeMapResponses.h"

namespace Velmor {

/// Moving, merging and building on the board, and its areas, bubbles and butterflies.
class IMergeGridClient : public ServiceClient {
public:
    // Defined in the source file, which ties the class's table to that one place. Each interface
    // in this header follows the pattern, so a new one needs its own definition there or the
    // program will not link.
    ~IMergeGridClient() override;

    virtual RequestTask MergeGridItems(const Ref<DragGridItemValidationData>& data,
                                       const Reply<SpawnedItemsResponse>& success,
                                       const Reply<SpawnedItemsResponse>& error) {
        // The endpoint names `spawned` as required. The reply type does not bring this about by
        // itself, so an operation that depends on the field has to say so in its own call.
        return Post(Endpoint("MergeMap/MergeGridItems").Requiring({"spawned"}), data, success, error);
    }
    // Merging, using, swapping and moving all send the same drag data, and only the path tells
    // them apart. The path here is shorter than the method's name.
    virtual RequestTask UseItemOnOtherItem(const Ref<DragGridItemValidationData>& data,
                                           const Reply<UseOtherItemResponse>& success) {
        return Post("MergeMap/UseOtherItem", data, success);
    }
    // Unlike MoveGridItem, a swap takes no error callback, so the caller has no hook of its own
    // for undoing a refused swap.
    virtual RequestTask SwapGridItems(const Ref<DragGridItemValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("MergeMap/SwapGridItems", data, success);
    }
    virtual RequestTask MoveGridItem(const Ref<DragGridItemValidationData>& data, const Reply<BaseResponse>& success,
                                     const Reply<BaseResponse>& error) {
        return Post("MergeMap/MoveGridItem", data, success, error);
    }
    virtual RequestTask ReleaseUnspawned(const Ref<ClickGridItemValidationData>& data,
                                         const Reply<SpawnedItemsResponse>& success) {
        return Post(Endpoint("MergeMap/ReleaseUnspawned").Requiring({"spawned"}), data, success);
    }
    virtual RequestTask UpdateLockedTileList(const Ref<ClickGridItemValidationData>& data,
                                             const Reply<BaseResponse>& success) {
        return Post("MergeMap/UpdateLockedTileList", data, success);
    }
    // The completion time comes back with the answer, so a caller that needs the server's value
    // has to wait for the success callback.
    virtual RequestTask StartBuildGridItem(const Ref<ClickGridItemValidationData>& data,
                                           const Reply<CompletionTimeResponse>& success) {
        return Post("MergeMap/StartBuild", data, success);
    }
    virtual RequestTask SpeedupBuildGridItem(const Ref<ClickGridItemValidationData>& data,
                                             const Reply<BaseResponse>& success) {
        return Post("MergeMap/SpeedupBuild", data, success);
    }
    // Takes the data type for several items, so builds that finish together can go out in one
    // request, while starting and speeding up a build use the data of a single click.
    virtual RequestTask SendBuildCompleted(const Ref<MultipleGridItemValidationData>& data,
                                           const Reply<BaseResponse>& success) {
        return Post("MergeMap/BuildCompleted", data, success);
    }
    virtual RequestTask PurchaseLockedAreaBuyable(const Ref<BuyableValidationData>& data,
                                                  const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("MergeMap/PurchaseLockedAreaBuyable", data, success);
    }
    // GenericValidationData also serves the discovery reward and the shovel. Its id means
    // something different in each, and the compiler cannot catch an id of the wrong kind.
    virtual RequestTask UnlockCloudArea(const Ref<GenericValidationData>& data,
                                        const Reply<SpawnedItemsResponse>& success,
                                        const Reply<SpawnedItemsResponse>& error) {
        return Post(Endpoint("MergeMap/UnlockCloudArea").Requiring({"spawned"}), data, success, error);
    }
    virtual RequestTask SpawnBubbleItems(const Ref<SpawnBubbleValidationData>& data,
                                         const Reply<SpawnedItemsResponse>& success) {
        return Post(Endpoint("MergeMap/SpawnBubbleItems").Requiring({"spawned"}), data, success);
    }
    virtual RequestTask ClaimButterflyItem(const Ref<ClaimButterflyItemValidationData>& data,
                                           const Reply<SpawnedItemsResponse>& success) {
        // The path says spawn where the method says claim. The server sees only the path, so the
        // method can be renamed freely but the string cannot.
        return Post(Endpoint("MergeMap/SpawnButterflyItem").Requiring({"spawned"}), data, success);
    }
    // The one operation in this interface without data; it uses the form of Post that takes just a
    // path and a callback.
    virtual RequestTask SpawnButterflies(const Reply<SpawnedButterfliesResponse>& success) {
        return Post("MergeMap/SpawnNewButterflies", success);
    }
    virtual RequestTask RedeemDiscoveryReward(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) {
        return Post("MergeMap/RedeemDiscoveryReward", data, success);
    }
    /// The id is that of the item's main tile.
    virtual RequestTask RemoveItemWithShovel(const Ref<GenericValidationData>& data,
                                             const Reply<BaseResponse>& success) {
        // A view may remove the item first and send this through PredictThenSend. If the server
        // then answers VALIDATIONERROR, there is no error callback to bring the item back, so the
        // dispatcher raises OnSaveOutOfSyncError.
        return Post("MergeMap/RemoveItemWithShovel", data, success);
    }
};

/// Board items that are picked up.
class IGridCollectibleClient : public ServiceClient {
public:
    ~IGridCollectibleClient() override;

    virtual RequestTask CollectItem(const Ref<ClickGridItemValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("MergeMap/CollectItem", data, success);
    }
};

/// The harvests that a worker brings in.
class IHarvestClient : public ServiceClient {
public:
    ~IHarvestClient() override;

    // A harvest takes two requests. This one has a reply type of its own, and the spawned items
    // are required only in the answer to CompleteHarvest.
    virtual RequestTask StartHarvest(const Ref<ClickGridItemValidationData>& data,
                                     const Reply<StartHarvestResponse>& success) {
        return Post("MergeMap/StartHarvest", data, success);
    }
    virtual RequestTask CompleteHarvest(const Ref<ClickGridItemValidationData>& data,
                                        const Reply<SpawnedItemsResponse>& success) {
        return Post(Endpoint("MergeMap/CompleteHarvest").Requiring({"spawned"}), data, success);
    }
    virtual RequestTask FreeSpeedupHarvest(const Ref<ClickGridItemValidationData>& data,
                                           const Reply<BaseResponse>& success) {
        return Post("MergeMap/FreeSpeedupHarvest", data, success);
    }
};

/// Farms that produce by themselves.
class IProductionFarmClient : public ServiceClient {
public:
    ~IProductionFarmClient() override;

    virtual RequestTask CollectHarvest(const Ref<ClickGridItemValidationData>& data,
                                       const Reply<CollectHarvestResponse>& success) {
        // The suffix in this path and the next sets them apart from the worker's harvest, which
        // has a free speed-up of its own under another path.
        return Post("MergeMap/CollectHarvestPF", data, success);
    }
    virtual RequestTask FreeSpeedupProductionFarm(const Ref<ClickGridItemValidationData>& data,
                                                  const Reply<BaseResponse>& success) {
        return Post("MergeMap/FreeSpeedupPF", data, success);
    }
};

/// Harvesting and feeding a mansion.
class IMansionClient : public ServiceClient {
public:
    ~IMansionClient() override;

    virtual RequestTask StartHarvestMansion(const Ref<ClickGridItemValidationData>& data,
                                            const Reply<StartHarvestMansionResponse>& success) {
        return Post("MergeMap/StartHarvestMansion", data, success);
    }
    virtual RequestTask SpeedupRefreshMansion(const Ref<ClickGridItemValidationData>& data,
                                              const Reply<BaseResponse>& success) {
        return Post("MergeMap/SpeedupRefreshMansion", data, success);
    }
    virtual RequestTask GivePointsToMansion(const Ref<DragGridItemValidationData>& data,
                                            const Reply<SpawnedItemsResponse>& success) {
        // The reply is a SpawnedItemsResponse, yet `spawned` is not marked as required, in
        // contrast to CompleteHarvest. A success callback should not count on the mark being
        // there.
        return Post("MergeMap/GivePointsToMansion", data, success);
    }
};

/// Chests on the board.
class IChestClient : public ServiceClient {
public:
    ~IChestClient() override;

    virtual RequestTask OpenChest(const Ref<ClickGridItemValidationData>& data,
                                  const Reply<OpenChestResponse>& success) {
        // OpenChestResponse is a different type from SpawnedItemsResponse, but the endpoint
        // requires the same `spawned` field.
        return Post(Endpoint("MergeMap/OpenChest").Requiring({"spawned"}), data, success);
    }
};

/// Meeting a character whose last piece lies on the board.
class ITrustCharacterClient : public ServiceClient {
public:
    ~ITrustCharacterClient() override;

    virtual RequestTask UnlockTrustCharacter(const Ref<ClickGridItemValidationData>& data,
                                             const Reply<SpawnedItemsResponse>& success) {
        // Sent with a bare path, so here too the spawned items in the reply are not marked as
        // required.
        return Post("MergeMap/UnlockTrustCharacter", data, success);
    }
};

/// The scratch ticket for free energy.
class IFreeEnergyScratchClient : public ServiceClient {
public:
    ~IFreeEnergyScratchClient() override;

    virtual RequestTask GetRandomEnergyState(const Ref<FreeEnergyScratchValidationData>& data,
                                             const Reply<FreeEnergyScratchResponse>& success) {
        return Post("FreeEnergyScratch/GetRandomEnergyState", data, success);
    }
};

/// Finishing a board item's timer or a craft for gems.
class IGemSpeedUpClient : public ServiceClient {
public:
    ~IGemSpeedUpClient() override;

    // The type of the data picks the overload and with it the path: a grid item goes to
    // GridItemGemSpeedUp, a craft slot to CraftSlotGemSpeedUp. A client that overrides just one of
    // them hides the other from calls made through the client's own type, though calls through
    // this interface still find both.
    virtual RequestTask Purchase(const Ref<GridItemGemSpeedUpValidationData>& data,
                                 const Reply<BaseResponse>& success) {
        return Post("BuyableSystem/GridItemGemSpeedUp", data, success);
    }
    virtual RequestTask Purchase(const Ref<CraftSlotGemSpeedUpValidationData>& data,
                                 const Reply<BaseResponse>& success) {
        return Post("BuyableSystem/CraftSlotGemSpeedUp", data, success);
    }
};

/// The market for board items.
class IMergeMarketClient : public ServiceClient {
public:
    ~IMergeMarketClient() override;

    // Needs no more than the base data. The paid refresh is a separate operation with its own
    // data, reply and path, so the two cannot be swapped by accident.
    virtual RequestTask RefreshMergeMarket(const Ref<BaseValidationData>& data,
                                           const Reply<MergeMarketResponse>& success) {
        return Post("MergeMarket/RefreshMergeMarket", data, success);
    }
    // Takes no error callback, so a refused purchase also ends in OnSaveOutOfSyncError.
    virtual RequestTask Purchase(const Ref<MergeMarketValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("MergeMarket/Purchase", data, success);
    }
    virtual RequestTask PurchaseRefreshMarket(const Ref<MergeMarketRefreshValidationData>& data,
                                              const Reply<MergeMarketRefreshPurchaseResponse>& success) {
        return Post("MergeMarket/PurchaseRefreshMarket", data, success);
    }
};

} // namespace Velmor
