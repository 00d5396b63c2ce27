/*
 * Rules on what the player does to the board: merging, using and building items, opening areas,
 * and emptying bubbles and butterflies. A rule looks up the positions or ids of the request in a
 * fresh copy of the save, runs the server's variant of the game logic there and answers with the
 * outcome. Newly placed items pass through Numbered first, so that their ids do not repeat within
 * the run. A rule that throws, for instance over a position without a tile, ends as a refusal,
 * while moves, swaps and similar requests are accepted unseen.
 */
#include "client/server/ValidationWrapper.h"
#include "client/server/clients/BoardClients.h"
#include "client/server/offline/OfflineBackend.h"
#include "client/server/offline/OfflineClients.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/logic/areas/ButterflyLogic.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/logic/board/BuildLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/IBuildable.h"
#include "engine/state/city/Alliance.h"

namespace Velmor::Offline {
namespace {

// Asks both items whether they can act on the other, the target first. If both can, the target's
// rule is the one that runs; if neither can, the request is refused before anything in the copy
// changes.
UseOtherItemResponse UseItem(ServerSave& copy, const Ref<GridItem>& dragged, const Ref<GridItem>& target) {
    const bool targetActs = target->CanUseDragged(dragged);
    if (!targetActs && !dragged->CanUseTarget(target, copy.work)) {
        return UseOtherItemResponse(Refused);
    }
    // Both rules take the same arguments with the dragged item first, whichever of the two acts,
    // so one call below serves either.
    const auto use =
        targetActs ? MergeGridLogic::TargetItemUseDraggedItemServer : MergeGridLogic::DraggedItemUseTargetItemServer;
    const ItemUseOutcome outcome =
        use(dragged, target, copy.board, copy.LockedTiles(), copy.missions, copy.claim, copy.work, copy.book);
    // Many uses produce no item, and Numbered would write to a null one. The id is set on the
    // shared object, so the outcome shows it when the answer is built.
    if (outcome.spawnedGridItem) {
        copy.Numbered({outcome.spawnedGridItem});
    }
    return {OK, outcome.amountLeft, outcome.completionTime, outcome.spawnedGridItem, outcome.targetUnspawnedItems};
}

/// Counts on from the length of the list, past the ids that older butterflies still have.
void NumberButterflies(const std::vector<Ref<Butterfly>>& butterflies) {
    // Taken before any id is given out, and not updated below: next only rises, so it cannot meet
    // an id from this loop again.
    const std::vector<int64_t> taken = Select(butterflies, &Butterfly::Id);
    // With the ids 0, 4, 0, 2 the count starts at 4, which is taken, so the first butterfly gets 5
    // and the third gets 6.
    int64_t next = CountOf(butterflies);
    for (const Ref<Butterfly>& butterfly : butterflies) {
        // Zero stands for not numbered yet. Other ids stay, because the client may already know
        // those butterflies by them.
        if (butterfly->Id != 0) {
            continue;
        }
        while (Contains(taken, next)) {
            ++next;
        }
        butterfly->Id = next++;
    }
}

/// Decides the merges, builds, areas, bubbles and butterflies of the board.
class MergeGridMockClient final : public IMergeGridClient {
public:
    RequestTask MergeGridItems(const Ref<DragGridItemValidationData>& data, const Reply<SpawnedItemsResponse>& success,
                               const Reply<SpawnedItemsResponse>& error) override {
        const auto merge = [&](ServerSave& copy) {
            const Ref<GridItem> dragged = copy.ItemAt(data->startPosition);
            // Worked out once, before the merge changes the board, so that finding the chain and
            // placing the result go by the same locked tiles.
            const GridTileSet locked = copy.LockedTiles();
            const GridItemList chain =
                MergeGridLogic::GetMergeGridItemChain(dragged, copy.ItemAt(data->targetPosition), copy.board, locked);
            // An empty optional is the rule's refusal, whereas a list without items still counts
            // as a merge that went through.
            const std::optional<GridItemList> placed =
                MergeGridLogic::MergeGridItemsServer(dragged, chain, copy.board, copy.Tile(data->targetPosition),
                                                     locked, copy.missions, copy.claim, copy.book);
            return placed ? SpawnedItemsResponse(OK, copy.Numbered(*placed)) : SpawnedItemsResponse(Refused);
        };
        return DecideOrRefuse(success, merge, error);
    }

    RequestTask UseItemOnOtherItem(const Ref<DragGridItemValidationData>& data,
                                   const Reply<UseOtherItemResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // ItemAt throws for an empty tile, so UseItem can count on two items, and a drag from
            // or to an empty tile is refused.
            return UseItem(copy, copy.ItemAt(data->startPosition), copy.ItemAt(data->targetPosition));
        });
    }

    RequestTask ReleaseUnspawned(const Ref<ClickGridItemValidationData>& data,
                                 const Reply<SpawnedItemsResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // The rule has no separate way to say no here: unless something throws, the answer is
            // OK, even if nothing was placed.
            const GridItemList placed =
                SpawnLogic::ReleaseUnspawnedItemsServer(copy.ItemAt(data->gridItemPosition), copy.board,
                                                        copy.LockedTiles(), copy.missions, copy.claim, copy.book);
            return SpawnedItemsResponse(OK, copy.Numbered(placed));
        });
    }

    RequestTask StartBuildGridItem(const Ref<ClickGridItemValidationData>& data,
                                   const Reply<CompletionTimeResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // Asking for an IBuildable is a check as well: an item of another kind makes ItemAt
            // throw, which turns into a refusal.
            const Ref<IBuildable> buildable = copy.ItemAt<IBuildable>(data->gridItemPosition);
            MergeGridLogic::StartBuildGridItemServer(*buildable, copy.work, copy.missions, copy.claim);
            // Read after the rule has run and from the same object, so the caller gets the time as
            // the start of the build left it.
            return CompletionTimeResponse(OK, buildable->buildCompletionTime);
        });
    }

    RequestTask PurchaseLockedAreaBuyable(const Ref<BuyableValidationData>& data,
                                          const Reply<PurchaseBuyableServerResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // The request names the buyable and not the area, so the area is found through it.
            // Areas that have no buyable are passed over before their Id would be read.
            const Ref<LockedAreaRecord> record = FirstOrDefault(copy.grid.lockedAreas, [&](const auto& locked) {
                return locked->area->buyable && locked->area->buyable->Id == data->buyableId;
            });
            const bool bought =
                LockedAreaBuyableLogic::Purchase(record, copy.grid.lockedAreas, copy.inventory, copy.book, copy.board,
                                                 copy.buyables, copy.missions, copy.claim);
            // The id goes back on a refusal too, so the caller can tell which purchase was turned
            // down.
            return PurchaseBuyableServerResponse(OkIf(bought), data->buyableId);
        });
    }

    RequestTask UnlockCloudArea(const Ref<GenericValidationData>& data, const Reply<SpawnedItemsResponse>& success,
                                const Reply<SpawnedItemsResponse>& error) override {
        const auto lift = [&](ServerSave& copy) {
            GridSaveData& grid = copy.grid;
            const Ref<CloudAreaRecord> record =
                FirstOrDefault(grid.cloudAreas, [&](const auto& cloud) { return cloud->area->Id == data->id; });
            // An unknown cloud and one whose conditions are not met are refused alike. Returning a
            // Refusal instead of throwing gives the caller a message without an error in the log.
            if (!record || !record->CanUnlock(copy.characters, copy.save.playerData->playerLevel)) {
                return Refusal<SpawnedItemsResponse>(Format("Can not unlock cloud {0}", data->id));
            }
            const auto lifted =
                LockedTileLogic::UnlockCloudAreaServer(record, grid.blockedTiles, grid.cloudAreas, grid.lockedAreas,
                                                       copy.board, copy.missions, copy.claim, copy.book);
            return SpawnedItemsResponse(OK, copy.Numbered(lifted.spawnedGridItems));
        };
        return DecideOrRefuse(success, lift, error);
    }

    RequestTask SpawnBubbleItems(const Ref<SpawnBubbleValidationData>& data,
                                 const Reply<SpawnedItemsResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // The bubble is found by its own id, while the tile to spawn around comes from the
            // request and has to exist, or Tile throws.
            const Ref<GridItemBubble> bubble =
                First(copy.grid.bubbles, [&](const auto& any) { return any->BubbleId == data->bubbleId; });
            const GridItemList placed =
                SpawnLogic::BubbleSpawnItemsServer(bubble, copy.grid.bubbles, copy.Tile(data->spawnOrigin), copy.board,
                                                   copy.LockedTiles(), copy.missions, copy.claim, copy.book);
            return SpawnedItemsResponse(OK, copy.Numbered(placed));
        });
    }

    RequestTask ClaimButterflyItem(const Ref<ClaimButterflyItemValidationData>& data,
                                   const Reply<SpawnedItemsResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // The butterfly is named by its id alone, which is why SpawnButterflies must not let
            // two of them share one.
            const auto claimed = ButterflyLogic::ClaimButterflyItemServer(
                data->butterflyId, *copy.grid.butterflies, copy.Tile(data->spawnOrigin), copy.board, copy.LockedTiles(),
                copy.missions, copy.claim, copy.book);
            return SpawnedItemsResponse(OK, copy.Numbered(claimed.spawnedItems));
        });
    }

    RequestTask SpawnButterflies(const Reply<SpawnedButterfliesResponse>& success) override {
        return DecideOrRefuse(success, [](ServerSave& copy) {
            ButterfliesState& state = *copy.grid.butterflies;
            const auto lighthouse =
                copy.save.allianceData->alliance->GetInvestmentState(InvestmentBuildingType::Lighthouse);
            ButterflyLogic::SpawnButterfliesServer(state, *copy.save.dailyLiveOpsSaveData, *lighthouse, copy.missions);
            // This has to come after the spawning, which adds the butterflies without ids, and
            // before the answer, which carries the whole state and not just the new ones.
            NumberButterflies(state.butterflies);
            return SpawnedButterfliesResponse(OK, state);
        });
    }

    RequestTask RemoveItemWithShovel(const Ref<GenericValidationData>& data,
                                     const Reply<BaseResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // The id in this request is that of a tile, not of an item. GetOr yields null for a
            // tile without an item, so that case is refused by the test below and nothing is
            // thrown or logged.
            const Ref<GridItem> item = copy.board.GetOr(GridTile::instances[data->id]);
            // The order matters: the item must exist before it is asked about, and removal, which
            // changes the board, comes last.
            return BaseResponse(
                OkIf(item && MergeGridLogic::CanRemoveWithShovel(item) &&
                     MergeGridLogic::RemoveItemWithShovel(item, copy.board, copy.grid.InputBlockedTiles(),
                                                          copy.grid.lockedAreas, copy.grid.cloudAreas)));
        });
    }

    // This request and those below it make no copy of the save. Their positions and ids are not
    // looked at, so a mistake in them does not show up here.
    RequestTask MoveGridItem(const Ref<DragGridItemValidationData>&, const Reply<BaseResponse>& success,
                             const Reply<BaseResponse>& error) override {
        return Accept(success, error);
    }
    RequestTask SwapGridItems(const Ref<DragGridItemValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask UpdateLockedTileList(const Ref<ClickGridItemValidationData>&,
                                     const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask SpeedupBuildGridItem(const Ref<ClickGridItemValidationData>&,
                                     const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask SendBuildCompleted(const Ref<MultipleGridItemValidationData>&,
                                   const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask RedeemDiscoveryReward(const Ref<GenericValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
};

} // namespace

// A const at namespace scope is local to its source file, so other files can use the same name for
// their own list.
[[maybe_unused]] const bool s_installed[] = {
    OfflineInstalls::Add<IMergeGridClient, MergeGridMockClient>(),
};

} // namespace Velmor::Offline
