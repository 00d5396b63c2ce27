/*
 * Plays a save by calling the game's rules directly, one method for each kind of move. A move
 * tests whether it is allowed, calls the rule, and ends in Took, which counts it, moves the clock
 * on and looks at the board again; a refused move returns false and takes no time. The moves share
 * two snapshots, the items on open tiles and the set of closed tiles. The first is renewed by
 * every Wait, the second only by moves that may open tiles, and those must renew it before Took,
 * because the item list is filtered by it.
 */
#include "tools/bot/BoardPlayer.h"

#include "core/Lists.h"
#include "engine/base/EngineMath.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/logic/areas/ButterflyLogic.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/logic/areas/TrustCharacterComponentLogic.h"
#include "engine/logic/board/BuildLogic.h"
#include "engine/logic/board/ChestLogic.h"
#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/logic/board/FreeEnergyScratchLogic.h"
#include "engine/logic/board/GridCollectableLogic.h"
#include "engine/logic/board/HarvestLogic.h"
#include "engine/logic/board/MansionLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/logic/board/MergeMarketLogic.h"
#include "engine/logic/board/ProductionFarmLogic.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/MergeMarketState.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceMember.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {
namespace {

constexpr int EngineVersion = 1;

// The Buy methods refuse a price in gems, however many the player holds.
bool CostsGems(const Buyable& buyable) {
    return buyable.baseCost.resource->Name == ResourceNames::Gem;
}

} // namespace

// The save gets an alliance with the bot as its one member, because BringButterfliesAndOffers
// reads the lighthouse through the alliance without a test for null.
Ref<PlayerSave> BoardPlayer::NewSave() {
    PlayerSave::UnloadInstances();
    const Ref<PlayerSave> save = PlayerSave::CreateNewSaveClient(EngineVersion);
    const Ref<Alliance> alliance = Alliance::CreateNewAlliance();
    alliance->AddNewMember(PlayerId, "Bot", *save, {});
    alliance->TryImmediateUpdate();
    save->allianceData->SetAlliance(alliance);
    return save;
}

// The claim is built from the save, so `m_save` has to be declared before `m_claim`: members are
// initialised in the order of their declaration.
BoardPlayer::BoardPlayer(Ref<PlayerSave> save, ManualClock& clock)
    : m_save(std::move(save)), m_clock(clock), m_claim(*m_save) {
    // The highest number in use must be known before the first look at the board, which numbers
    // new items from there on. The closed tiles must be known by then too, as items on them are
    // left out.
    for (const Ref<GridItem>& item : Board().DistinctGridItems()) {
        m_lastItemId = std::max(m_lastItemId, item->Id);
    }
    LookAtClosedTiles();
    // Fills the item list without moving the clock.
    Wait(TimeSpan::Zero());
}

GridSaveData& BoardPlayer::Board() const {
    return *m_save->gridSaveData;
}

MissionContainer& BoardPlayer::Missions() const {
    return *m_save->missionSaveData->MissionContainer;
}

// The first member of the alliance stands for the player; without an alliance, or with an empty
// one, it is the bot's own number.
int BoardPlayer::CityPlayerId() const {
    const Ref<Alliance>& alliance = m_save->allianceData->alliance;
    return alliance && !alliance->members.empty() ? alliance->members.front()->playerId : PlayerId;
}

// An item can cover several tiles, so tiles are counted, not items. Items on closed tiles are not
// in the list and so are not counted twice. On a board of 100 tiles with 40 closed, the items must
// cover 60 for it to be full.
bool BoardPlayer::IsBoardFull() const {
    const int itemTiles = Sum(m_items, [](const Ref<GridItem>& item) { return CountOf(item->gridTiles); });
    return itemTiles + CountOf(m_closedTiles) >= GridTile::instances.Count();
}

// The clock moves first, so that the steps after it see the new time. The board is looked at
// before builds are counted, because the count goes through the renewed item list.
void BoardPlayer::Wait(TimeSpan span) {
    m_clock.Advance(span);
    LookAtBoard();
    CountFinishedBuilds();
    BringButterfliesAndOffers();
}

// Gives the length of the merge chain for a drop on the target's main tile, from the same rule
// that Drag acts on.
int BoardPlayer::MergeSize(const Ref<GridItem>& dragged, const GridItem& target) const {
    return CountOf(MergeGridLogic::GetDraggedGridAction(dragged, target.MainGridTile(), Board().gridTileItems,
                                                        m_closedTiles, Workers())
                       .mergeChainList);
}

// The rules decide what a drop means, and only a move, a merge or the use of one item on another
// is carried out. Took stands last in each chain, so it runs only if the steps before it
// succeeded.
bool BoardPlayer::Drag(const Ref<GridItem>& item, Ptr<const GridTile> tile) {
    if (m_closedTiles.contains(tile)) {
        return false;
    }
    GridTileItems& tiles = Board().gridTileItems;
    const auto drop = MergeGridLogic::GetDraggedGridAction(item, tile, tiles, m_closedTiles, Workers());
    switch (drop.action) {
        case GridAction::Move:
            return MergeGridLogic::CanMoveGridItemToTile(item, tile, tiles, m_closedTiles) &&
                   MergeGridLogic::MoveGridItemToTile(item, tile, tiles, m_closedTiles) && Took(DragTime);
        case GridAction::Merge:
            return MergeGridLogic::MergeGridItemsServer(item, drop.mergeChainList, tiles, tile, m_closedTiles,
                                                        Missions(), m_claim, *Board().discoveryBook) &&
                   Took(DragTime);
        // Use calls Took itself, so the move must not be counted here as well.
        case GridAction::ItemUseOtherItem: return Use(item, drop.targetItem);
        default: return false;
    }
}

// Either item may be the one that acts. If the target cannot use the dragged item, the dragged one
// may still work on the target as an instant worker; if neither holds, nothing happens. A mansion
// has a rule of its own, which turns the dragged item into points.
bool BoardPlayer::Use(const Ref<GridItem>& dragged, const Ref<GridItem>& target) {
    GridTileItems& tiles = Board().gridTileItems;
    DiscoveryBook& book = *Board().discoveryBook;
    if (!target->CanUseDragged(dragged)) {
        if (!target->CanBeUsedByInstantWorker(Workers(), TimeWrapper::UtcNow())) {
            return false;
        }
        MergeGridLogic::DraggedItemUseTargetItemServer(dragged, target, tiles, m_closedTiles, Missions(), m_claim,
                                                       Workers(), book);
    } else if (const Ref<Mansion> mansion = As<Mansion>(target)) {
        MansionLogic::GivePointsToMansionServer(dragged, mansion, tiles, Missions(), m_claim);
    } else {
        MergeGridLogic::TargetItemUseDraggedItemServer(dragged, target, tiles, m_closedTiles, Missions(), m_claim,
                                                       Workers(), book);
    }
    return Took(DragTime);
}

// Took comes last in the chain, so an item that the shovel may not remove, or that the rule leaves
// in place, costs no time.
bool BoardPlayer::Shovel(const Ref<GridItem>& item) {
    GridSaveData& board = Board();
    return MergeGridLogic::CanRemoveWithShovel(item) &&
           MergeGridLogic::RemoveItemWithShovel(item, board.gridTileItems, board.blockedTiles, board.lockedAreas,
                                                board.cloudAreas) &&
           Took(WindowTime);
}

bool BoardPlayer::Collect(const Ref<GridCollectable>& collectable) {
    if (!collectable->CanCollect(*m_claim.inventory)) {
        return false;
    }
    const auto collection =
        GridCollectableLogic::CollectItem(collectable, *m_claim.inventory, Board().gridTileItems, Missions(), m_claim);
    // The amount that was really added decides: a collection that adds nothing is not counted as a
    // move.
    return collection.actualAmountAdded.amount > 0 && Took(TapTime);
}

bool BoardPlayer::Open(const Ref<Chest>& chest) {
    // The result of the rule is not read, so a full board has to be refused before the call. Pick,
    // FinishHarvest, Pop and Catch do the same.
    if (IsBoardFull()) {
        return false;
    }
    ChestLogic::OpenChestServer(chest, Board().gridTileItems, m_closedTiles, Missions(), m_claim,
                                *Board().discoveryBook);
    return Took(TapTime);
}

bool BoardPlayer::Pick(const Ref<ProductionFarm>& farm) {
    if (!farm->CanCollectHarvest() || IsBoardFull()) {
        return false;
    }
    ProductionFarmLogic::CollectHarvestProductionFarmServer(farm, Board().gridTileItems, m_closedTiles, Missions(),
                                                            m_claim, *Board().discoveryBook);
    return Took(TapTime);
}

// Tests nothing itself, so the caller chooses when a neighbour is ready, and the answer is always
// true.
bool BoardPlayer::Welcome(const Ref<FinalTrustCharacterComponent>& neighbour) {
    TrustCharacterComponentLogic::UnlockTrustCharacterServer(neighbour, Board().gridTileItems,
                                                             m_save->trustCharacterSaveData->unlockedTrustCharacters,
                                                             Missions(), m_claim, *Board().discoveryBook);
    return Took(WindowTime);
}

// Only starts the build. Its end is reported by CountFinishedBuilds, in the first Wait that finds
// it built. Starting takes the time of two taps, as it does for a harvest.
bool BoardPlayer::StartBuild(IBuildable& buildable) {
    if (!buildable.CanStartBuild(Workers())) {
        return false;
    }
    MergeGridLogic::StartBuildGridItemServer(buildable, Workers(), Missions(), m_claim);
    return Took(TapTime + TapTime);
}

bool BoardPlayer::StartHarvest(const Ref<Harvestable>& harvestable) {
    if (!harvestable->CanStartHarvest() || !harvestable->HasEnoughResources(Workers())) {
        return false;
    }
    // A mansion is a harvestable too, so it must be picked out before the general rule is used.
    if (const Ref<Mansion> mansion = As<Mansion>(harvestable)) {
        MansionLogic::StartHarvestServer(mansion, Workers(), Missions(), m_claim);
    } else {
        HarvestLogic::StartHarvestServer(harvestable, Workers(), Missions(), m_claim);
    }
    return Took(TapTime + TapTime);
}

bool BoardPlayer::FinishHarvest(const Ref<Harvestable>& harvestable) {
    if (!harvestable->CanCompleteHarvest(TimeWrapper::UtcNow()) || IsBoardFull()) {
        return false;
    }
    GridSaveData& board = Board();
    HarvestLogic::CompleteHarvestServer(harvestable, board.gridTileItems, m_closedTiles, Workers(), Missions(), m_claim,
                                        *board.discoveryBook);
    // An obstacle that the harvest has removed may open the tiles around it. The board is asked
    // afresh, because the item list still dates from before the harvest. The blocked tiles are
    // brought up to date first, as the closed tiles are worked out from the board.
    if (harvestable->Obstacle() && !Contains(board.DistinctGridItems(), harvestable)) {
        LockedTileLogic::UpdateBlockedList(harvestable->MainGridTile(), board.blockedTiles, board.gridTileItems,
                                           *board.discoveryBook);
        LookAtClosedTiles();
    }
    return Took(TapTime);
}

// The rule is given the middle item's tile as the place for what comes out, so there must be at
// least one item on an open tile. Catch needs this as well.
bool BoardPlayer::Pop(const Ref<GridItemBubble>& bubble) {
    GridSaveData& board = Board();
    if (IsBoardFull()) {
        return false;
    }
    SpawnLogic::BubbleSpawnItemsServer(bubble, board.bubbles, MiddleTile(), board.gridTileItems, m_closedTiles,
                                       Missions(), m_claim, *board.discoveryBook);
    return Took(TapTime);
}

bool BoardPlayer::Catch(const Ref<Butterfly>& butterfly) {
    GridSaveData& board = Board();
    // A butterfly can expire between the look that found it and this move, since every move takes
    // time.
    if (butterfly->Expired() || IsBoardFull()) {
        return false;
    }
    ButterflyLogic::ClaimButterflyItemServer(butterfly->ButterflyId, *board.butterflies, MiddleTile(),
                                             board.gridTileItems, m_closedTiles, Missions(), m_claim,
                                             *board.discoveryBook);
    return Took(TapTime);
}

bool BoardPlayer::Lift(const Ref<CloudAreaRecord>& cloud) {
    GridSaveData& board = Board();
    if (!cloud->CanUnlock(m_save->trustCharacterSaveData->unlockedTrustCharacters, m_save->playerData->playerLevel)) {
        return false;
    }
    LockedTileLogic::UnlockCloudAreaServer(cloud, board.blockedTiles, board.cloudAreas, board.lockedAreas,
                                           board.gridTileItems, Missions(), m_claim, *board.discoveryBook);
    // Must come before Took. With the old set of closed tiles, the next look at the board would
    // still leave out the items that lay under the cloud.
    LookAtClosedTiles();
    return Took(WindowTime);
}

bool BoardPlayer::Buy(const Ref<LockedAreaRecord>& area) {
    GridSaveData& board = Board();
    BuyableContainer& purchases = *m_save->buyableSaveData->buyableContainer;
    const auto price = area->area->buyable;
    // The purchase stands last in the condition, so it is tried only when the price is not in gems
    // and the area can be unlocked. If it fails, the closed tiles stay as they were.
    if (CostsGems(*price) || !area->CanUnlockWithBuyable(*m_claim.inventory, price, purchases) ||
        !LockedAreaBuyableLogic::Purchase(area, board.lockedAreas, *m_claim.inventory, *board.discoveryBook,
                                          board.gridTileItems, purchases, Missions(), m_claim)) {
        return false;
    }
    LookAtClosedTiles();
    return Took(WindowTime);
}

bool BoardPlayer::Buy(const Ref<MergeMarketRecord>& offer) {
    BuyableContainer& purchases = *m_save->buyableSaveData->buyableContainer;
    // A copy, so the test and the purchase go by the same time.
    const DateTime expireTime = m_save->mergeMarketSaveData->MergeMarketState->expireTime;
    // The purchase is given the board's bubbles rather than its tiles, so a full board is no
    // reason to refuse. Pop later empties a bubble onto the board.
    return !CostsGems(*offer->buyable) &&
           MergeMarketBuyableLogic::CanBuyMergeMarketBuyable(*offer, *m_claim.inventory, purchases, expireTime) &&
           MergeMarketBuyableLogic::Purchase(offer, *m_claim.inventory, Board().bubbles, nullptr, expireTime, purchases,
                                             Missions(), m_claim) &&
           Took(WindowTime);
}

// Follows the same order as the other purchases: price, test, purchase, and time only if all three
// agree.
bool BoardPlayer::Buy(Ptr<const MergeEnergyBuyable> energy) {
    BuyableContainer& purchases = *m_save->buyableSaveData->buyableContainer;
    return !CostsGems(*energy) && MergeEnergyBuyableLogic::CanBuyMergeEnergy(energy, *m_claim.inventory, purchases) &&
           MergeEnergyBuyableLogic::Purchase(energy, Workers(), *m_claim.inventory, purchases, Missions(), m_claim) &&
           Took(WindowTime);
}

bool BoardPlayer::ClaimDiscovery(Ptr<const GridItemData> item) {
    DiscoveryBook& book = *Board().discoveryBook;
    // Only an entry in exactly this state can be claimed; one in another state costs no time.
    if (book.GetDiscoveryStateForGridItem(item) != DiscoveryBookIndexState::Discovered) {
        return false;
    }
    DiscoveryBookLogic::RedeemDiscoveredItem(item, book, *m_claim.inventory, Missions(), m_claim);
    return Took(WindowTime);
}

bool BoardPlayer::Scratch() {
    auto& tickets = Workers().freeEnergyScratchStates;
    if (!FreeEnergyScratchLogic::CanOpenFreeEnergyScratch(tickets)) {
        return false;
    }
    const auto prizes = FreeEnergyScratchData::instances.Values();
    // The index has to lie below the number of prizes, so the list must not be empty.
    const auto prize = prizes.at(EngineMath::Random(CountOf(prizes)));
    // Kept as a yes or no rather than as the ticket, because the next step may erase the ticket.
    const bool isOpened = FreeEnergyScratchLogic::GetRandomEnergyState(
                              tickets, prize->Name, Workers(), CountOf(tickets), Missions(), m_claim) != nullptr;
    // The rules only mark a ticket as deleted, so the marked ones are taken out here before the
    // tickets are looked at again.
    std::erase_if(tickets, [](const auto& ticket) { return ticket->isDirty == TrackingStatus::DELETED; });
    return isOpened && Took(WindowTime);
}

// Always true, so that it can end a chain of conditions. It renews the item list, so a caller that
// is going through that list must not carry on with it after a move.
bool BoardPlayer::Took(TimeSpan span) {
    ++m_actionCount;
    Wait(span);
    return true;
}

// Reports each build that is finished but not yet marked as reported. Builds on closed tiles are
// not in the list and wait until their tile opens.
void BoardPlayer::CountFinishedBuilds() {
    for (const Ref<GridItem>& item : m_items) {
        const Ptr<IBuildable> buildable = As<IBuildable>(item);
        if (buildable && buildable->Built() && !buildable->hasSentBuildComplete) {
            MergeGridLogic::BuildCompleteMessage(*buildable, *Board().discoveryBook, Missions(), m_claim);
        }
    }
}

// Does on each Wait what falls due with time: new butterflies when the rules allow them, and new
// market offers once the old ones may be replaced.
void BoardPlayer::BringButterfliesAndOffers() {
    const auto lighthouse = m_save->allianceData->alliance->GetInvestmentState(InvestmentBuildingType::Lighthouse);
    if (ButterflyLogic::CanSpawnButterflies(*Board().butterflies, *lighthouse, Missions())) {
        ButterflyLogic::SpawnButterfliesServer(*Board().butterflies, *m_save->dailyLiveOpsSaveData, *lighthouse,
                                               Missions());
    }
    const DateTime expireTime = m_save->mergeMarketSaveData->MergeMarketState->expireTime;
    if (MergeMarketLogic::CanUpdateExpireTime(TimeWrapper::UtcNow(), expireTime)) {
        MergeMarketLogic::UpdateCurrentBuyableContainerOnServer(*m_save);
    }
}

// New items are numbered here, as a server does after the rules have made them.
void BoardPlayer::LookAtBoard() {
    m_items = Board().DistinctGridItems();
    // Numbers follow the highest one given so far: after 41, two new items get 42 and 43.
    for (const Ref<GridItem>& item : m_items) {
        if (item->Id == 0) {
            item->Id = ++m_lastItemId;
        }
    }
    // Comes after the numbering, so that items on closed tiles get their numbers too.
    std::erase_if(m_items, [this](const Ref<GridItem>& item) { return m_closedTiles.contains(item->MainGridTile()); });
}

// Works the whole set out again from the board. The item list follows only at the next look at the
// board.
void BoardPlayer::LookAtClosedTiles() {
    const GridSaveData& board = Board();
    m_closedTiles = LockedTileLogic::CalculateLockedGridTiles(board);
}

// The tile of the item in the middle of the list, not the middle of the board: of 9 items, the one
// at index 4. With no items, `at` throws.
Ptr<const GridTile> BoardPlayer::MiddleTile() const {
    return m_items.at(m_items.size() / 2)->MainGridTile();
}

} // namespace Velmor
