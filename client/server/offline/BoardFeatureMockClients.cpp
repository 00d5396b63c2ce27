/*
 * Answers the requests of board features while offline: mansions, harvests, farms, chests, trust
 * characters, the merge market, gem speed-ups and energy scratch tickets. Most handlers find the
 * item in the server's copy of the save, run the engine's own logic on it, and build the answer
 * from what the logic left behind. Spawned items pass through copy.Numbered on their way into the
 * answer. Requests whose result holds nothing the client must learn are simply accepted, and leave
 * the copy alone. The array at the end registers each client for its interface.
 */
#include "client/frame/IEnumerableExtensions.h"
#include "client/server/ValidationWrapper.h"
#include "client/server/clients/BoardClients.h"
#include "client/server/offline/OfflineBackend.h"
#include "client/server/offline/OfflineClients.h"
#include "core/Lists.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/logic/areas/TrustCharacterComponentLogic.h"
#include "engine/logic/board/ChestLogic.h"
#include "engine/logic/board/FreeEnergyScratchLogic.h"
#include "engine/logic/board/HarvestLogic.h"
#include "engine/logic/board/MansionLogic.h"
#include "engine/logic/board/MergeMarketLogic.h"
#include "engine/logic/board/ProductionFarmLogic.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/state/board/MergeMarketState.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::Offline {
namespace {

// Both handlers that change a mansion look it up by type, with ItemAt<Mansion>, so the position
// sent must be that of a mansion in the copy and not just of some item.
class MansionMockClient final : public IMansionClient {
public:
    RequestTask StartHarvestMansion(const Ref<ClickGridItemValidationData>& data,
                                    const Reply<StartHarvestMansionResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            const Ref<Mansion> mansion = copy.ItemAt<Mansion>(data->gridItemPosition);
            // Has to run before the answer is built, because the times and the unspawned items are
            // read from the mansion afterwards.
            MansionLogic::StartHarvestServer(mansion, copy.work, copy.missions, copy.claim);
            return StartHarvestMansionResponse(OK, mansion->harvestCompleteTime, mansion->currentRefreshStepTime,
                                               mansion->unspawnedItems);
        });
    }

    RequestTask GivePointsToMansion(const Ref<DragGridItemValidationData>& data,
                                    const Reply<SpawnedItemsResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // The drag's start is the item that is given and its target is the mansion that takes
            // it. Only the target has to be of a set type here; the start may be any grid item as
            // far as the look-up goes.
            const MansionChanges changes = MansionLogic::GivePointsToMansionServer(
                copy.ItemAt(data->startPosition), copy.ItemAt<Mansion>(data->targetPosition), copy.board, copy.missions,
                copy.claim);
            return SpawnedItemsResponse(OK, copy.Numbered(changes.spawnedGridItems));
        });
    }

    // Accepted without a look at the position or the copy, so the mansion's times in the copy stay
    // as they were. The free speed-ups of harvests and farms are answered in the same way.
    RequestTask SpeedupRefreshMansion(const Ref<ClickGridItemValidationData>&,
                                      const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
};

// A harvest takes two requests. StartHarvest answers with the finishing time and the items still
// to be spawned, and CompleteHarvest places items on the board and answers with those placed.
class HarvestableMockClient final : public IHarvestClient {
public:
    RequestTask StartHarvest(const Ref<ClickGridItemValidationData>& data,
                             const Reply<StartHarvestResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            const Ref<Harvestable> harvestable = copy.ItemAt<Harvestable>(data->gridItemPosition);
            HarvestLogic::StartHarvestServer(harvestable, copy.work, copy.missions, copy.claim);
            return StartHarvestResponse(OK, harvestable->harvestCompleteTime, harvestable->unspawnedItems);
        });
    }

    RequestTask CompleteHarvest(const Ref<ClickGridItemValidationData>& data,
                                const Reply<SpawnedItemsResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // The locked tiles go in beside the board, so that the logic can take them into
            // account when it places items. The answer lists what was really placed, not what the
            // harvest had in store.
            const GridItemList placed = HarvestLogic::CompleteHarvestServer(
                copy.ItemAt<Harvestable>(data->gridItemPosition), copy.board, copy.LockedTiles(), copy.work,
                copy.missions, copy.claim, copy.book);
            return SpawnedItemsResponse(OK, copy.Numbered(placed));
        });
    }

    RequestTask FreeSpeedupHarvest(const Ref<ClickGridItemValidationData>&,
                                   const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
};

// Unlike a harvest, a farm is collected in a single request, and the answer already carries what
// the client needs for the next round.
class ProductionFarmMockClient final : public IProductionFarmClient {
public:
    RequestTask CollectHarvest(const Ref<ClickGridItemValidationData>& data,
                               const Reply<CollectHarvestResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            const Ref<ProductionFarm> farm = copy.ItemAt<ProductionFarm>(data->gridItemPosition);
            const auto collection = ProductionFarmLogic::CollectHarvestProductionFarmServer(
                farm, copy.board, copy.LockedTiles(), copy.missions, copy.claim, copy.book);
            // The finishing time is read from the farm after the collection, so it is the one the
            // logic left there. The next random items go along because they are drawn on this
            // side, and the client could not know them otherwise.
            return CollectHarvestResponse(OK, farm->harvestCompleteTime, copy.Numbered(collection.spawnedGridItems),
                                          collection.nextRandomItemsToSpawn);
        });
    }

    RequestTask FreeSpeedupProductionFarm(const Ref<ClickGridItemValidationData>&,
                                          const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
};

// Opening a chest draws items at random, so the client cannot work out the result alone. The
// answer holds both the items placed on the board and the items drawn.
class ChestMockClient final : public IChestClient {
public:
    RequestTask OpenChest(const Ref<ClickGridItemValidationData>& data,
                          const Reply<OpenChestResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            const auto opening = ChestLogic::OpenChestServer(copy.ItemAt<Chest>(data->gridItemPosition), copy.board,
                                                             copy.LockedTiles(), copy.missions, copy.claim, copy.book);
            return OpenChestResponse(OK, copy.Numbered(opening.spawnedItems), opening.randomedChestItems);
        });
    }
};

// Collecting involves no look-up and no change here: each request is accepted, whatever the tile
// holds.
class GridCollectibleMockClient final : public IGridCollectibleClient {
public:
    RequestTask CollectItem(const Ref<ClickGridItemValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
};

class TrustCharacterMockClient final : public ITrustCharacterClient {
public:
    RequestTask UnlockTrustCharacter(const Ref<ClickGridItemValidationData>& data,
                                     const Reply<SpawnedItemsResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // The item has to be a FinalTrustCharacterComponent; the unlocking itself is done on
            // the characters in the copy, and the items it spawns go back in the answer.
            const auto changes = TrustCharacterComponentLogic::UnlockTrustCharacterServer(
                copy.ItemAt<FinalTrustCharacterComponent>(data->gridItemPosition), copy.board, copy.characters,
                copy.missions, copy.claim, copy.book);
            return SpawnedItemsResponse(OK, copy.Numbered(changes.spawnedGridItems));
        });
    }
};

class MergeMarketMockClient final : public IMergeMarketClient {
public:
    RequestTask RefreshMergeMarket(const Ref<BaseValidationData>&, const Reply<MergeMarketResponse>& success) override {
        return DecideOrRefuse(success, [](ServerSave& copy) {
            MergeMarketLogic::UpdateCurrentBuyableContainerOnServer(copy.save);
            // The state is looked up only after the update, so the answer shows the offers and the
            // expiry time that the update left in place.
            const MergeMarketState& market = *copy.save.mergeMarketSaveData->MergeMarketState;
            return MergeMarketResponse(OK, market.mergeMarketRecords, market.expireTime);
        });
    }

    RequestTask PurchaseRefreshMarket(const Ref<MergeMarketRefreshValidationData>& data,
                                      const Reply<MergeMarketRefreshPurchaseResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // Builds the offer info anew at each call, while the buyable is looked up just once,
            // when the lambda is made. The first call describes the market before the purchase,
            // for the logic to work with; the second describes it afterwards, for the answer.
            const auto offers = [&, buyable = As<MergeMarketRefreshBuyable>(Buyable::GetInstance(data->buyableId))] {
                const MergeMarketState& market = *copy.save.mergeMarketSaveData->MergeMarketState;
                return MergeMarketRefreshBuyableInfo{market.mergeMarketRecords, market.expireTime, buyable};
            };
            const bool bought = MergeMarketBuyableLogic::RefreshBuyableLogic::PurchaseRefreshMarketOnServer(
                copy.save, offers(), copy.inventory, copy.buyables, copy.missions, copy.claim);
            // The offers are sent whether or not the purchase went through. After a refusal they
            // are those the market still holds.
            return MergeMarketRefreshPurchaseResponse(OkIf(bought), offers());
        });
    }

    RequestTask Purchase(const Ref<MergeMarketValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
};

// The two Purchase overloads differ only in how they find the thing to speed up: by tile for a
// grid item, by slot id for a craft slot. Both then meet in Finish, which sees no more than an
// IGemSpeedUp.
class SpeedUpGridItemMockClient final : public IGemSpeedUpClient {
public:
    RequestTask Purchase(const Ref<GridItemGemSpeedUpValidationData>& data,
                         const Reply<BaseResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            return Finish(copy, *copy.ItemAt<IGemSpeedUp>(data->tilePos), data->buyableId);
        });
    }

    RequestTask Purchase(const Ref<CraftSlotGemSpeedUpValidationData>& data,
                         const Reply<BaseResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            const auto& slot =
                First(copy.save.craftSaveData->craftSlots, [&](const auto& any) { return any->Id == data->slotId; });
            return Finish(copy, *slot, data->buyableId);
        });
    }

private:
    // The timed object is taken by reference because the purchase has to act on the one in the
    // copy. A purchase that the logic turns down becomes a refusal through OkIf.
    static BaseResponse Finish(ServerSave& copy, IGemSpeedUp& timed, int buyableId) {
        const auto buyable = Cast<GemSpeedUpBuyable>(Buyable::GetInstance(buyableId));
        return BaseResponse(OkIf(GemSpeedUpBuyableLogic::Purchase(timed, buyable, copy.inventory, copy.buyables,
                                                                  copy.work, copy.missions, copy.claim)));
    }
};

// The server side picks the prize and the client only learns its name. The prize is drawn first,
// and the logic then tries to apply it to the box that was asked for.
class FreeEnergyScratchMockClient final : public IFreeEnergyScratchClient {
public:
    RequestTask GetRandomEnergyState(const Ref<FreeEnergyScratchValidationData>& data,
                                     const Reply<FreeEnergyScratchResponse>& success) override {
        return DecideOrRefuse(success, [&](ServerSave& copy) {
            // A reference, so that the draw and the logic both work on the ticket list inside the
            // copy.
            FreeEnergyScratchLogic::Tickets& tickets = copy.work.freeEnergyScratchStates;
            const std::string prize = DrawPrize(tickets)->Name;
            const auto ticket = FreeEnergyScratchLogic::GetRandomEnergyState(tickets, prize, copy.work, data->boxID,
                                                                             copy.missions, copy.claim);
            // Without a ticket the answer is a refusal, though it still names the prize that was
            // drawn.
            return FreeEnergyScratchResponse(OkIf(ticket != nullptr), prize);
        });
    }

private:
    /// One that has not been won today, while there is such a one.
    static Ptr<const FreeEnergyScratchData> DrawPrize(const FreeEnergyScratchLogic::Tickets& tickets) {
        // Strictly later than the start of the day: with a DayStart of 00:00, a ticket activated
        // at 09:15 counts, while one from exactly 00:00 or from the evening before does not.
        const auto today = Where(
            tickets, [](const auto& ticket) { return ticket->activationTime > FreeEnergyScratchLogic::DayStart(); });
        const auto won = Select(today, &FreeEnergyScratchState::freeEnergyScratchData);
        const auto& prizes = FreeEnergyScratchData::instances.Values();
        const auto fresh = Where(prizes, [&](const auto prize) { return !Contains(won, prize); });
        // With five prizes of which two were won today, the draw is among the other three. Once
        // all five are won, `fresh` is empty and the draw falls back on all five, so that there is
        // still something to give.
        return IEnumerableExtensions::RandomElement(fresh.empty() ? prizes : fresh);
    }
};

} // namespace

// Initialising the array runs the Add calls, one for each interface. A new client in this file
// needs its own line here, or nothing in the file registers it.
[[maybe_unused]] const bool s_installed[] = {
    OfflineInstalls::Add<IMansionClient, MansionMockClient>(),
    OfflineInstalls::Add<IHarvestClient, HarvestableMockClient>(),
    OfflineInstalls::Add<IProductionFarmClient, ProductionFarmMockClient>(),
    OfflineInstalls::Add<IChestClient, ChestMockClient>(),
    OfflineInstalls::Add<IGridCollectibleClient, GridCollectibleMockClient>(),
    OfflineInstalls::Add<ITrustCharacterClient, TrustCharacterMockClient>(),
    OfflineInstalls::Add<IMergeMarketClient, MergeMarketMockClient>(),
    OfflineInstalls::Add<IGemSpeedUpClient, SpeedUpGridItemMockClient>(),
    OfflineInstalls::Add<IFreeEnergyScratchClient, FreeEnergyScratchMockClient>(),
};

} // namespace Velmor::Offline
