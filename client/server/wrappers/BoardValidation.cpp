/*
 * Turns actions on the board into requests: game objects come in, and small data objects with
 * positions or IDs go to the clients. PositionOf finds an item's place, ClickOn wraps that place
 * for actions on one item, and DragOnto pairs it with a target for actions on two. The result of
 * each client call is passed to Register. Items are described by where they stand at the moment of
 * the call, so a method called after an item has moved reports the new place, not the old one.
 */
#include "client/server/wrappers/BoardValidation.h"

#include "core/Lists.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/buyables/Buyable.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {
namespace {

// An item's place is the position of its main tile. The tile is dereferenced with no null check,
// so the item must still have one when it is reported; report it before taking it off the board.
Point PositionOf(const GridItem& item) {
    return item.MainGridTile()->position;
}

Ref<ClickGridItemValidationData> ClickOn(const GridItem& item) {
    return MakeRef<ClickGridItemValidationData>(PositionOf(item));
}

// The order of the two points matters: first where the dragged item stands, then where it goes. An
// item at (2, 3) dropped on (5, 3) is sent as (2, 3), (5, 3).
Ref<DragGridItemValidationData> DragOnto(const GridItem& dragged, Point target) {
    return MakeRef<DragGridItemValidationData>(PositionOf(dragged), target);
}

} // namespace

void MergeGridValidation::MergeGridItems(const GridItem& dragged, const GridTile& target,
                                         const Reply<SpawnedItemsResponse>& success,
                                         const Reply<SpawnedItemsResponse>& error) {
    // The target is a tile, so its own position is sent, without asking which item lies there.
    Register(Client().MergeGridItems(DragOnto(dragged, target.position), success, error));
}

void MergeGridValidation::UseItemOnOtherItem(const GridItem& dragged, const GridItem& target,
                                             const Reply<UseOtherItemResponse>& success) {
    // The target is an item, so the position of its main tile is sent, wherever on the item the
    // drag ended.
    Register(Client().UseItemOnOtherItem(DragOnto(dragged, PositionOf(target)), success));
}

void MergeGridValidation::SwapGridItems(const GridItem& dragged, const GridTile& target,
                                        const Reply<BaseResponse>& success) {
    Register(Client().SwapGridItems(DragOnto(dragged, target.position), success));
}

void MergeGridValidation::MoveGridItem(const GridTile& from, const GridTile& to, const Reply<BaseResponse>& success,
                                       const Reply<BaseResponse>& error) {
    // Built from two tiles without DragOnto, because no item is passed. The origin is therefore
    // right even if the item has already been moved when this is called.
    Register(Client().MoveGridItem(MakeRef<DragGridItemValidationData>(from.position, to.position), success, error));
}

void MergeGridValidation::ReleaseUnspawned(const GridItem& clickedItem, const Reply<SpawnedItemsResponse>& success) {
    Register(Client().ReleaseUnspawned(ClickOn(clickedItem), success));
}

void MergeGridValidation::UpdateLockedTileList(const GridItem& unlockedItem, const Reply<BaseResponse>& success) {
    // Despite the name, what is sent is the single position of the unlocked item and not a list of
    // tiles.
    Register(Client().UpdateLockedTileList(ClickOn(unlockedItem), success));
}

void MergeGridValidation::StartBuildGridItem(const GridItem& buildable, const Reply<CompletionTimeResponse>& success) {
    Register(Client().StartBuildGridItem(ClickOn(buildable), success));
}

void MergeGridValidation::SpeedupBuildGridItem(const GridItem& buildable, const Reply<BaseResponse>& success) {
    Register(Client().SpeedupBuildGridItem(ClickOn(buildable), success));
}

// One request covers the whole batch: three finished items give one list of three positions, not
// three requests.
void MergeGridValidation::SendBuildCompleted(const std::vector<Ptr<const GridItem>>& buildables,
                                             const Reply<BaseResponse>& success) {
    // The positions are taken before the request is made, so the pointers need to stay valid just
    // for this call. None may be null, as each is dereferenced. An empty batch is not skipped: it
    // still makes a request.
    const std::vector<Point> positions = Select(buildables, [](Ptr<const GridItem> item) { return PositionOf(*item); });
    Register(Client().SendBuildCompleted(MakeRef<MultipleGridItemValidationData>(positions), success));
}

void MergeGridValidation::SendBuildCompleted(const GridItem& buildable, const Reply<BaseResponse>& success) {
    // A single item goes as a batch of one, so both overloads end in the same client call.
    SendBuildCompleted(std::vector<Ptr<const GridItem>>{&buildable}, success);
}

void MergeGridValidation::PurchaseLockedAreaBuyable(const LockedAreaRecord& record,
                                                    const Reply<PurchaseBuyableServerResponse>& success) {
    // The ID sent is that of the buyable, not of the area. Both links from the record are followed
    // unchecked, so this is for areas that have a buyable.
    Register(Client().PurchaseLockedAreaBuyable(MakeRef<BuyableValidationData>(record.area->buyable->Id), success));
}

void MergeGridValidation::UnlockCloudArea(const CloudAreaRecord& record, const Reply<SpawnedItemsResponse>& success,
                                          const Reply<SpawnedItemsResponse>& error) {
    // In contrast with a locked area, a cloud area is named by its own ID.
    Register(Client().UnlockCloudArea(MakeRef<GenericValidationData>(record.area->Id), success, error));
}

void MergeGridValidation::SpawnBubbleItems(const GridItemBubble& bubble, const GridTile& origin,
                                           const Reply<SpawnedItemsResponse>& success) {
    // The bubble goes by its ID and the origin by its position, so the two cannot be swapped
    // unnoticed.
    Register(Client().SpawnBubbleItems(MakeRef<SpawnBubbleValidationData>(bubble.BubbleId, origin.position), success));
}

void MergeGridValidation::ClaimButterflyItem(int butterflyId, const GridTile& origin,
                                             const Reply<SpawnedItemsResponse>& success) {
    const auto data = MakeRef<ClaimButterflyItemValidationData>(butterflyId, origin.position);
    Register(Client().ClaimButterflyItem(data, success));
}

void MergeGridValidation::SpawnButterflies(const Reply<SpawnedButterfliesResponse>& success) {
    // This client method takes the reply alone, so no data object is made, not even an empty one
    // as for RefreshMergeMarket.
    Register(Client().SpawnButterflies(success));
}

void MergeGridValidation::RedeemDiscoveryReward(const GridItemData& discoveredItem,
                                                const Reply<BaseResponse>& success) {
    // The ID comes from the item's data and not from a piece on the board, so no tile is needed.
    Register(Client().RedeemDiscoveryReward(MakeRef<GenericValidationData>(discoveredItem.Id), success));
}

void MergeGridValidation::RemoveItemWithShovel(const GridItem& item, const Reply<BaseResponse>& success) {
    // Sends the ID of the item's main tile, where the other calls on an item in this file send a
    // position. Passing the item's own ID here would compile just as well but mean something else.
    Register(Client().RemoveItemWithShovel(MakeRef<GenericValidationData>(item.MainGridTile()->Id), success));
}

void GridCollectibleValidation::CollectItem(const GridItem& collectable, const Reply<BaseResponse>& success) {
    Register(Client().CollectItem(ClickOn(collectable), success));
}

void HarvestValidation::StartHarvest(const GridItem& harvestable, const Reply<StartHarvestResponse>& success) {
    Register(Client().StartHarvest(ClickOn(harvestable), success));
}

void HarvestValidation::CompleteHarvest(const GridItem& harvestable, const Reply<SpawnedItemsResponse>& success) {
    Register(Client().CompleteHarvest(ClickOn(harvestable), success));
}

void HarvestValidation::FreeSpeedupHarvest(const GridItem& harvestable, const Reply<BaseResponse>& success) {
    Register(Client().FreeSpeedupHarvest(ClickOn(harvestable), success));
}

void ProductionFarmValidation::CollectHarvest(const GridItem& farm, const Reply<CollectHarvestResponse>& success) {
    Register(Client().CollectHarvest(ClickOn(farm), success));
}

void ProductionFarmValidation::FreeSpeedupHarvestProductionFarm(const GridItem& farm,
                                                                const Reply<BaseResponse>& success) {
    // The client's method has a shorter name than this one; search for both when following the
    // call.
    Register(Client().FreeSpeedupProductionFarm(ClickOn(farm), success));
}

void MansionValidation::StartHarvestMansion(const GridItem& mansion,
                                            const Reply<StartHarvestMansionResponse>& success) {
    Register(Client().StartHarvestMansion(ClickOn(mansion), success));
}

void MansionValidation::SpeedupRefreshMansion(const GridItem& mansion, const Reply<BaseResponse>& success) {
    Register(Client().SpeedupRefreshMansion(ClickOn(mansion), success));
}

void MansionValidation::GivePointsToMansion(const GridItem& dragged, const GridItem& mansion,
                                            const Reply<SpawnedItemsResponse>& success) {
    // The dragged item comes first and the mansion second; swapped arguments would describe the
    // drag backwards.
    Register(Client().GivePointsToMansion(DragOnto(dragged, PositionOf(mansion)), success));
}

void ChestValidation::OpenChest(const GridItem& chest, const Reply<OpenChestResponse>& success) {
    Register(Client().OpenChest(ClickOn(chest), success));
}

void TrustCharacterValidation::UnlockTrustCharacter(const GridItem& finalPiece,
                                                    const Reply<SpawnedItemsResponse>& success) {
    Register(Client().UnlockTrustCharacter(ClickOn(finalPiece), success));
}

void FreeEnergyScratchValidation::GetRandomEnergyState(int clientBoxId,
                                                       const Reply<FreeEnergyScratchResponse>& success) {
    // The box ID is passed on as the caller gives it, with no range check.
    Register(Client().GetRandomEnergyState(MakeRef<FreeEnergyScratchValidationData>(clientBoxId), success));
}

void GemSpeedUpValidation::Purchase(const Ref<GridItemGemSpeedUpValidationData>& data,
                                    const Reply<BaseResponse>& success) {
    // The caller builds the data, and its type picks the overload: a grid item's timer here, a
    // craft slot below.
    Register(Client().Purchase(data, success));
}

void GemSpeedUpValidation::Purchase(const Ref<CraftSlotGemSpeedUpValidationData>& data,
                                    const Reply<BaseResponse>& success) {
    Register(Client().Purchase(data, success));
}

void MergeMarketValidation::RefreshMergeMarket(const Reply<MergeMarketResponse>& success) {
    // Nothing about the market is sent along; the data object is a plain one without arguments
    // from the caller.
    Register(Client().RefreshMergeMarket(MakeRef<BaseValidationData>(), success));
}

void MergeMarketValidation::Purchase(const Ref<MergeMarketValidationData>& data, const Reply<BaseResponse>& success) {
    Register(Client().Purchase(data, success));
}

void MergeMarketValidation::PurchaseRefreshMarket(const Buyable& buyable,
                                                  const Reply<MergeMarketRefreshPurchaseResponse>& success) {
    // Sends the ID of the buyable that pays for the refresh, not the buyable itself.
    Register(Client().PurchaseRefreshMarket(MakeRef<MergeMarketRefreshValidationData>(buyable.Id), success));
}

} // namespace Velmor
