/*
 * Declares the static calls that report board actions, grouped into one wrapper class for each
 * client interface. Callers pass the game objects they already hold, and the source file reduces
 * these to positions or IDs, so the objects are read during the call. Replies default to empty and
 * may be left out. An error reply can be given just for merging, moving and unlocking a cloud
 * area; elsewhere a caller hears of success alone. The response type of each reply shows what the
 * answer brings back, such as spawned items or a completion time.
 */
#pragma once

#include "client/server/ValidationWrapper.h"
#include "client/server/clients/BoardClients.h"

namespace Velmor {

// These types appear here by reference or pointer alone, so declarations suffice and users of this
// header are spared the board's own headers.
class Buyable;
class CloudAreaRecord;
class GridItem;
class GridItemBubble;
class GridItemData;
class GridTile;
class LockedAreaRecord;

/// Moving, merging and building on the board, and its areas, bubbles and butterflies.
class MergeGridValidation : public ValidationWrapper<IMergeGridClient> {
public:
    // Call this while the dragged item still stands on its old tile, since its starting position
    // is read from there.
    static void MergeGridItems(const GridItem& dragged, const GridTile& target,
                               const Reply<SpawnedItemsResponse>& success = {},
                               const Reply<SpawnedItemsResponse>& error = {});
    // Takes the target as an item, not a tile, because the target's main tile is what gets sent.
    static void UseItemOnOtherItem(const GridItem& dragged, const GridItem& target,
                                   const Reply<UseOtherItemResponse>& success = {});
    static void SwapGridItems(const GridItem& dragged, const GridTile& target, const Reply<BaseResponse>& success = {});
    // Takes both tiles and no item, so it may be called before or after the item itself is moved.
    static void MoveGridItem(const GridTile& from, const GridTile& to, const Reply<BaseResponse>& success = {},
                             const Reply<BaseResponse>& error = {});
    static void ReleaseUnspawned(const GridItem& clickedItem, const Reply<SpawnedItemsResponse>& success = {});
    static void UpdateLockedTileList(const GridItem& unlockedItem, const Reply<BaseResponse>& success = {});
    static void StartBuildGridItem(const GridItem& buildable, const Reply<CompletionTimeResponse>& success = {});
    static void SpeedupBuildGridItem(const GridItem& buildable, const Reply<BaseResponse>& success = {});
    // Prefer this overload when several builds finish together, as it makes one request for them
    // all. The pointers must not be null.
    static void SendBuildCompleted(const std::vector<Ptr<const GridItem>>& buildables,
                                   const Reply<BaseResponse>& success = {});
    // Shorthand for a batch of one; it reaches the same client call as the overload above.
    static void SendBuildCompleted(const GridItem& buildable, const Reply<BaseResponse>& success = {});
    // The record's area must have a buyable, as its ID is what is sent.
    static void PurchaseLockedAreaBuyable(const LockedAreaRecord& record,
                                          const Reply<PurchaseBuyableServerResponse>& success = {});
    static void UnlockCloudArea(const CloudAreaRecord& record, const Reply<SpawnedItemsResponse>& success = {},
                                const Reply<SpawnedItemsResponse>& error = {});
    static void SpawnBubbleItems(const GridItemBubble& bubble, const GridTile& origin,
                                 const Reply<SpawnedItemsResponse>& success = {});
    static void ClaimButterflyItem(int butterflyId, const GridTile& origin,
                                   const Reply<SpawnedItemsResponse>& success = {});
    // Takes no board state at all: the butterflies come with the reply.
    static void SpawnButterflies(const Reply<SpawnedButterfliesResponse>& success = {});
    static void RedeemDiscoveryReward(const GridItemData& discoveredItem, const Reply<BaseResponse>& success = {});
    // The item must still have its main tile, whose ID is sent, so call this before removing the
    // item.
    static void RemoveItemWithShovel(const GridItem& item, const Reply<BaseResponse>& success = {});
};

/// Board items that are picked up.
class GridCollectibleValidation : public ValidationWrapper<IGridCollectibleClient> {
public:
    static void CollectItem(const GridItem& collectable, const Reply<BaseResponse>& success = {});
};

/// The harvests that a worker brings in.
class HarvestValidation : public ValidationWrapper<IHarvestClient> {
public:
    static void StartHarvest(const GridItem& harvestable, const Reply<StartHarvestResponse>& success = {});
    // Completing answers with spawned items, while starting has a response type of its own, so the
    // two replies cannot be shared.
    static void CompleteHarvest(const GridItem& harvestable, const Reply<SpawnedItemsResponse>& success = {});
    static void FreeSpeedupHarvest(const GridItem& harvestable, const Reply<BaseResponse>& success = {});
};

/// Farms that produce by themselves.
class ProductionFarmValidation : public ValidationWrapper<IProductionFarmClient> {
public:
    static void CollectHarvest(const GridItem& farm, const Reply<CollectHarvestResponse>& success = {});
    // Works on the farm's position, as collecting does, but answers with a bare BaseResponse and
    // no harvest.
    static void FreeSpeedupHarvestProductionFarm(const GridItem& farm, const Reply<BaseResponse>& success = {});
};

/// Harvesting and feeding a mansion.
class MansionValidation : public ValidationWrapper<IMansionClient> {
public:
    static void StartHarvestMansion(const GridItem& mansion, const Reply<StartHarvestMansionResponse>& success = {});
    static void SpeedupRefreshMansion(const GridItem& mansion, const Reply<BaseResponse>& success = {});
    // The argument order is the item given first, then the mansion that receives it.
    static void GivePointsToMansion(const GridItem& dragged, const GridItem& mansion,
                                    const Reply<SpawnedItemsResponse>& success = {});
};

/// Chests on the board.
class ChestValidation : public ValidationWrapper<IChestClient> {
public:
    static void OpenChest(const GridItem& chest, const Reply<OpenChestResponse>& success = {});
};

/// Meeting a character whose last piece lies on the board.
class TrustCharacterValidation : public ValidationWrapper<ITrustCharacterClient> {
public:
    // The piece is reported by its position, so it must still be on its tile when this is called.
    static void UnlockTrustCharacter(const GridItem& finalPiece, const Reply<SpawnedItemsResponse>& success = {});
};

/// The scratch ticket for free energy.
class FreeEnergyScratchValidation : public ValidationWrapper<IFreeEnergyScratchClient> {
public:
    static void GetRandomEnergyState(int clientBoxId, const Reply<FreeEnergyScratchResponse>& success = {});
};

/// Finishing a board item's timer or a craft for gems.
class GemSpeedUpValidation : public ValidationWrapper<IGemSpeedUpClient> {
public:
    // The caller fills the data before the call. Overload resolution goes by its type, so an empty
    // {} for data would be ambiguous.
    static void Purchase(const Ref<GridItemGemSpeedUpValidationData>& data, const Reply<BaseResponse>& success = {});
    static void Purchase(const Ref<CraftSlotGemSpeedUpValidationData>& data, const Reply<BaseResponse>& success = {});
};

/// The market for board items.
class MergeMarketValidation : public ValidationWrapper<IMergeMarketClient> {
public:
    static void RefreshMergeMarket(const Reply<MergeMarketResponse>& success = {});
    static void Purchase(const Ref<MergeMarketValidationData>& data, const Reply<BaseResponse>& success = {});
    // Buys a refresh of the market, where RefreshMergeMarket asks for one without naming a
    // buyable; the two answer with different response types.
    static void PurchaseRefreshMarket(const Buyable& buyable,
                                      const Reply<MergeMarketRefreshPurchaseResponse>& success = {});
};

} // namespace Velmor
