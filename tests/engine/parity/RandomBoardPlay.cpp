/*
 * Sets up a merge board, with its market, butterflies, cloud and locked area, and offers a list of
 * random actions on it. An action reads the live save through a fresh `Side`, picks something that
 * the rules allow just now, and hands it to `Play`, which runs the rule on a copy of the save and
 * then on the save itself. It returns false when the board offers nothing to act on. Because the
 * two runs work on different objects, an action passes on a position, an index, an Id or shared
 * design data, and each variant looks up its own item. Random choices are made before `Play`, so
 * that both runs get the same ones.
 */
#include "tests/engine/parity/RandomBoardPlay.h"

#include "engine/data/board/features/ButterflyData.h"
#include "engine/data/board/features/MergeMarketData.h"
#include "engine/data/board/features/WorkManagerData.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/board/grid/GridData.h"
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/areas/ButterflyLogic.h"
#include "engine/logic/areas/TrustCharacterComponentLogic.h"
#include "engine/logic/board/BuildLogic.h"
#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/logic/board/FreeEnergyScratchLogic.h"
#include "engine/logic/board/GridCollectableLogic.h"
#include "engine/logic/board/MergeMarketLogic.h"
#include "engine/logic/buyables/AdsLogic.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/MergeMarketState.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/board/items/WildcardItems.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {
namespace {

using namespace TestItem;
using namespace MergeGridLogic;

// A neighbour's chain, and the entry that gives her crumbs until she is unlocked.
constexpr int Baker = 161;
constexpr int Crumb = 162;
// The second and last rank of the chain, and the item that `UnlockNeighbour` looks for.
constexpr int Loaf = 163;
constexpr int AnyKeepsake = 164;
/// A chest with a random roll, in which entries repeat.
constexpr int Hamper = 165;
/// An obstacle that is harvested away.
constexpr int Thicket = 166;

// Gives the type check the form of a plain function, so that it can be passed as an `ItemTest` or
// negated with `std::not_fn`.
template <class Kind>
bool IsA(const Ref<GridItem>& item) {
    return Is<Kind>(item);
}

// For a drop in which the kind of item does not matter, because `Drop` still asks the rules what
// the drag would do.
bool Anything(const Ref<GridItem>&) {
    return true;
}

// The name comes from the id, so 165 becomes "item165", and ids must differ. With the default
// ranks the item is alone in its chain.
template <class Design>
Design& AddItem(int id, const std::string& chain, int rank = 1, int topRank = 1) {
    return AddDesign<Design>(id, Format("item{0}", id), [&](Design& item) {
        item.mergeType = chain;
        item.rank = rank;
        item.mergeMaxRank = topRank;
    });
}

// Each listed item has the same chance of 1. The number of items lies between `fewest` and `most`
// and may exceed the number of ids, as with the hamper's 5 to 12 items out of five ids.
SpawnGroup SomeOf(const std::vector<int>& itemIds, int fewest, int most) {
    return {{fewest, most}, Select(itemIds, [](int id) { return SpawnItemChance{1, GridItemData::GetInstance(id)}; })};
}

// Both corners belong to the rectangle: {0, 6} to {7, 6} gives eight tiles. If `last` lies before
// `first` on either axis, the set is empty.
GridTileSet Tiles(Point first, Point last) {
    GridTileSet tiles;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            tiles.insert(GridTile::GetTile(x, y));
        }
    }
    return tiles;
}

Point PositionOf(const Ref<GridItem>& item) {
    return item->MainGridTile()->position;
}

// Columns and rows 0 to 7, which is more than the open 0 to 5. Tiles that are still locked are
// therefore drawn as well, and callers must cope with them.
Point Anywhere() {
    return {EngineMath::Random(8), EngineMath::Random(8)};
}

const InvestmentBuildingState& LighthouseOf(const PlayerSave& save) {
    return *save.allianceData->alliance->GetInvestmentState(InvestmentBuildingType::Lighthouse);
}

} // namespace

// The designs come first, since the areas, the market and the items put down below refer to them
// by id. The areas leave columns 0 to 5 of rows 0 to 5 open, and the items below all start within
// that square.
void RandomBoardPlay::SetUpBoard(int trustCharacterId) {
    AddItems();
    AddAreas(trustCharacterId);
    AddMarket();
    AddButterflies();
    m_speedUp = &AddOffer<GemSpeedUpBuyable>("speed_up_gem_buyable");
    m_ad = Ad(2);
    Edit(WorkManagerData::instance).firstFreeEnergyMissionRequirement = Milestone(false);

    Put(Thicket, {5, 0});
    Put(CottageFoundation, {4, 4});
    PutRow(Cottage, {0, 1}, 4);
    PutRow(Plank, {0, 2}, 4);
    PutRow(Crumb, {0, 3}, 5);
    PutRow(Seed, {0, 4}, 3);
    Put(Crystal, {0, 5});
    PutRow(Rock, {0, 0}, 5);
    PutRow(Hamper, {1, 5}, 3);
}

// The crumb has rank 1 of 2 and the loaf rank 2 of 2 in the same chain, and both point to the same
// character. `UnlockNeighbour` can act only once a loaf is on the board.
void RandomBoardPlay::AddItems() {
    TrustCharacterData& baker = AddDesign<TrustCharacterData>(Baker, "baker");
    baker.unlockWithMission = Watch(MissionType::TrustCharacterUnlock, Baker, 1)->Description();
    AddItem<TrustCharacterComponentData>(Crumb, "baker", 1, 2).trustCharacter = &baker;
    AddItem<FinalTrustCharacterComponentData>(Loaf, "baker", 2, 2).trustCharacter = &baker;
    AddItem<DynamicTrustCharacterComponentData>(AnyKeepsake, "dynamic");
    // At least five items from one chest, so that opening it with one or two free tiles cannot
    // place them all. `BoardActions` has entries for just that case.
    AddItem<ChestData>(Hamper, "hamper").spawnList =
        &AddSpawnList({{SomeOf({Seed, Pebble, HerbPile, IronPile, AnyKeepsake}, 5, 12)}});

    ConsumableFarmData& thicket = AddItem<ConsumableFarmData>(Thicket, "thicket");
    // Sends the thicket to the "harvest an obstacle" entry, because `completeHarvest` sorts by
    // `Obstacle()`. Starting its harvest is left to the ordinary "start a harvest" entry, which
    // does not look at that.
    thicket.obstacle = true;
    thicket.harvestData = {5, 1};
    thicket.spawnList = &AddSpawnList({{SomeOf({Seed, Pebble}, 1, 4)}});
    Design(Box).mergable = false;
}

// Two ways to grow the board depend on each other: the cloud names the meadow as an area to
// unlock, and `BuyArea` waits until the meadow is accessible.
void RandomBoardPlay::AddAreas(int trustCharacterId) {
    Lock({6, 0}, {6, 2});
    // Lies on a locked tile, so `Reachable` leaves it out until that tile opens.
    Put(Rock, {6, 1});
    Lock({8, 0}, {9, 9});
    Lock({0, 7}, {7, 9});

    LockedArea& meadow = AddDesign<LockedArea>(1, "meadow");
    meadow.gridTiles = Tiles({0, 6}, {7, 6});
    meadow.buyable = &AddOffer<LockedAreaBuyable>("buy_meadow");
    meadow.unlockedByCloud = true;
    // `BuyArea` relies on this being the only area, and uses index 0.
    grid().lockedAreas = {MakeRef<LockedAreaRecord>(false, &meadow)};
    Put(Purse, {1, 6});

    CloudArea& cloud = AddDesign<CloudArea>(1, "cloud");
    // Six tiles in column 7 and three in column 6, nine in all. With the locked tiles {6, 0} to
    // {6, 2} they close off the right side of the open square.
    cloud.gridTiles = Tiles({7, 0}, {7, 5});
    cloud.gridTiles.insert({Tile({6, 3}), Tile({6, 4}), Tile({6, 5})});
    cloud.playerLevel = 4;
    cloud.trustCharacterId = trustCharacterId;
    cloud.m_lockedAreaIdsToUnlock = {meadow.Id};
    grid().cloudAreas = {MakeRef<CloudAreaRecord>(true, &cloud)};
    // All three positions are under the cloud, at {6, 3}, {6, 4} and {7, 5}, so these items belong
    // to tiles that the player cannot reach at first.
    Edit(GridData::instance).starterGridItems = {{{6, 3}, Seed}, {{6, 4}, Orchard}, {{7, 5}, Hamper}};
}

void RandomBoardPlay::AddMarket() {
    MergeMarketContainer& stage = AddDesign<MergeMarketContainer>(1, "stage");
    const std::vector<std::vector<int>> stalls{{Box, Hamper},   {Hamper}, {Quarry, Bush},
                                               {Orchard, Bush}, {Helper}, {Crystal, SilverPile}};
    for (const std::vector<int>& itemIds : stalls) {
        // Counts from 1, as the stall is added to the stage only at the end of the loop.
        const int id = CountOf(stage.subContainers) + 1;
        auto& stall = AddDesign<MergeMarketContainer::MergeMarketSubContainer>(id, Format("stall{0}", id));
        for (const int itemId : itemIds) {
            // The stall's id is part of the name because an item may be sold in two stalls: the
            // hamper is both "stall1_165" and "stall2_165".
            auto& offer = AddOffer<MergeMarketBuyable>(Format("stall{0}_{1}", id, itemId));
            offer.gridItemData = &Design(itemId);
            offer.amountOfGridItems = 1;
            offer.maxPurchasesInMarket = 2;
            stall.mergeMarketBuyables.push_back({.buyable = &offer, .tickets = 1});
        }
        stage.subContainers.push_back(&stall);
    }
    Edit(MergeMarketData::instance).containers = {&stage};

    auto& refresh = AddOffer<MergeMarketRefreshBuyable>("refresh");
    refresh.IncrementalBuyableSteps = {{.CostIncrease = 1, .PurchasesToReachStep = 1}};
    refresh.IncrementResetTimeHours = 12;
    // Kept because `RefreshMarket` needs the same offer when it asks and when it builds the
    // answer.
    m_refresh = &refresh;
}

void RandomBoardPlay::AddButterflies() {
    ButterflyData& settings = Edit(ButterflyData::instance);
    // The range starts at 0, so a caught butterfly may bring no item at all, while one from an ad
    // brings at least one.
    settings.butterflySpawnLists = {{.spawnList = &AddSpawnList({{SomeOf({Seed, HerbPile, AnyKeepsake}, 0, 2)}})}};
    settings.adButterflySpawnLists = {{.spawnList = &AddSpawnList({{SomeOf({Pebble}, 1, 3)}})}};
    settings.adButterflyRewardAmount = 1;
}

// The entries outlive this call, so they capture the helpers below by value and only `this` as a
// pointer. The inner lambdas may capture by reference, since `Tap` and `Drop` use them before they
// return.
std::vector<RandomPlay::Action> RandomBoardPlay::BoardActions() {
    constexpr GridAction ItemUseOtherItem = GridAction::ItemUseOtherItem;
    const auto merge = [this](Point from, Point to) { Merge(from, to); };
    const auto use = [this](Point from, Point to) { Use(from, to); };
    const auto feed = [this](Point from, Point to) { Feed(from, to); };
    // Asks for the time at each call, because the answer changes as the clock moves on.
    const auto needsHelp = [this](const Ref<GridItem>& item) {
        return item->CanBeUsedByInstantWorker(work(), TimeWrapper::UtcNow());
    };
    const auto canBuild = [this](const Ref<GridItem>& item) {
        return Is<IBuildable>(item) && Cast<IBuildable>(item)->CanStartBuild(work());
    };
    // One helper for two entries, so that the mansion gets turns of its own. `As` gives null for
    // an item that cannot be harvested, and the test of `crop` must therefore stay ahead of the
    // calls on it.
    const auto startHarvest = [this](bool ofMansion) {
        return Tap(
            [&](const Ref<GridItem>& item) {
                const Ref<Harvestable> crop = As<Harvestable>(item);
                return crop && Is<Mansion>(item) == ofMansion && crop->CanStartHarvest() &&
                       crop->HasEnoughResources(work());
            },
            [&](Point at) { StartHarvest(at); });
    };
    // Here the split is between obstacles and other crops; the mansion counts as either, by its
    // own `Obstacle()`.
    const auto completeHarvest = [this](bool ofObstacle) {
        return Tap(
            [&](const Ref<GridItem>& item) {
                return Is<Harvestable>(item) && item->Obstacle() == ofObstacle &&
                       Cast<Harvestable>(item)->CanCompleteHarvest(TimeWrapper::UtcNow());
            },
            [&](Point at) { CompleteHarvest(at); });
    };
    const auto isRipe = [](const Ref<GridItem>& item) {
        return Is<ProductionFarm>(item) && Cast<ProductionFarm>(item)->CanCollectHarvest();
    };
    // Exactly one or two free tiles. There a chest or a bubble can fill the board halfway through
    // its items, which is rare enough in random play to deserve entries of its own. A full board
    // is left to the ordinary entries and to `Dig`.
    const auto hasLittleRoom = [this] { return FreeTiles() == 1 || FreeTiles() == 2; };
    return {
        {"merge", 6, [=, this] { return Drop(GridAction::Merge, std::not_fn(IsA<MagicCrystal>), Anything, merge); }},
        {"merge with a crystal", 2, [=, this] { return Drop(GridAction::Merge, IsA<MagicCrystal>, Anything, merge); }},
        {"move", 3, [this] { return MoveItem(); }},
        {"dig", 6, [this] { return Dig(); }},
        {"collect", 3, [this] { return Collect(); }},
        {"pop a bubble", 5, [this] { return PopBubble(); }},
        {"open a chest", 3, [this] { return Tap(IsA<Chest>, [&](Point at) { Open(at); }); }},
        {"open a chest with little room", 6,
         [=, this] { return hasLittleRoom() && Tap(IsA<Chest>, [&](Point at) { Open(at); }); }},
        {"pop a bubble with little room", 6, [=, this] { return hasLittleRoom() && PopBubble(); }},
        {"start a build", 3, [=, this] { return Tap(canBuild, [&](Point at) { StartBuild(at); }); }},
        {"report a build", 3, [this] { return ReportBuild(); }},
        {"lay a foundation", 3, [=, this] { return Drop(ItemUseOtherItem, Anything, IsA<Foundation>, use); }},
        {"feed the mansion", 2, [=, this] { return Drop(ItemUseOtherItem, IsA<IXpGivingItem>, IsA<Mansion>, feed); }},
        {"start a harvest", 3, [=] { return startHarvest(false); }},
        {"start the mansion's harvest", 2, [=] { return startHarvest(true); }},
        {"complete a harvest", 3, [=] { return completeHarvest(false); }},
        {"harvest an obstacle", 3, [=] { return completeHarvest(true); }},
        {"collect a farm", 3, [=, this] { return Tap(isRipe, [&](Point at) { CollectFarm(at); }); }},
        {"use an instant worker", 4, [=, this] { return Drop(ItemUseOtherItem, IsA<InstantWorker>, needsHelp, use); }},
        {"speed up with gems", 3, [this] { return SpeedUp(false); }},
        {"speed up with an ad", 3, [this] { return SpeedUp(true); }},
        {"redeem a discovery", 1, [this] { return RedeemDiscovery(); }},
        {"unlock a neighbour", 1, [this] { return UnlockNeighbour(); }},
        {"lift a cloud", 1, [this] { return LiftCloud(); }},
        {"buy an area", 1, [this] { return BuyArea(); }},
        {"renew the market", 3, [this] { return RenewMarket(); }},
        {"refresh the market", 1, [this] { return RefreshMarket(); }},
        {"buy in the market", 5, [this] { return BuyInMarket(); }},
        {"spawn butterflies", 1, [this] { return SpawnButterflies(); }},
        {"catch a butterfly", 4, [this] { return CatchButterfly(); }},
        {"scratch a ticket", 1, [this] { return Scratch(); }},
    };
}

// Builds a new `Side` at each call, because its set of locked tiles is worked out once on
// construction and goes stale after a cloud, an area or an obstacle opens tiles. An item counts as
// locked by its main tile alone.
GridItemList RandomBoardPlay::Reachable(const ItemTest& test) const {
    const Side now{*save};
    return Where(ItemsOn(now.items),
                 [&](const Ref<GridItem>& item) { return !now.locked.contains(item->MainGridTile()) && test(item); });
}

// A tile is free when it is neither locked nor a key in the item map, so tiles under the cloud do
// not count until it is lifted.
int RandomBoardPlay::FreeTiles() const {
    const Side now{*save};
    return CountIf(GridTile::instances,
                   [&](Ptr<const GridTile> tile) { return !now.locked.contains(tile) && !now.items.contains(tile); });
}

// Passes on the position and not the item: the item found here belongs to the live save, while the
// server variant must change the one at the same place in its copy.
bool RandomBoardPlay::Tap(const ItemTest& test, const std::function<void(Point)>& act) {
    return WithAny(Select(Reachable(test), PositionOf), act);
}

// Tries the dragged items in random order until one has a partner, then picks among its partners
// at random. Taking a single random item instead would often end in nothing to do. The targets may
// include the dragged item itself, and only the check of the action decides on that.
bool RandomBoardPlay::Drop(GridAction action, const ItemTest& dragged, const ItemTest& target,
                           const std::function<void(Point, Point)>& act) {
    const Side now{*save};
    const GridItemList targets = Reachable(target);
    GridItemList candidates = Reachable(dragged);
    EngineMath::Shuffle(candidates);
    return Any(candidates, [&](const Ref<GridItem>& item) {
        const GridItemList partners = Where(targets, [&](const Ref<GridItem>& other) {
            return GetDraggedGridAction(item, other->MainGridTile(), now.items, now.locked, now.work).action == action;
        });
        return WithAny(Select(partners, PositionOf), [&](Point to) { act(PositionOf(item), to); });
    });
}

// Draws the target first and then looks for an item that can go there. If the target is locked, no
// item may pass, and the action returns false.
bool RandomBoardPlay::MoveItem() {
    const Side now{*save};
    const Ptr<const GridTile> to = Tile(Anywhere());
    const auto canGo = [&](const Ref<GridItem>& item) {
        return CanMoveGridItemToTile(item, to, now.items, now.locked) &&
               GetDraggedGridAction(item, to, now.items, now.locked, now.work).action == GridAction::Move;
    };
    return Tap(canGo, [&](Point from) {
        Play([&](Side& s) { EXPECT_TRUE(MoveGridItemToTile(s.At(from), to, s.items, s.locked)); });
    });
}

// Digs only when no open tile is free; otherwise the board would seldom fill up, and the cases
// without room would hardly be played.
bool RandomBoardPlay::Dig() {
    return FreeTiles() == 0 && Tap(CanRemoveWithShovel, [&](Point at) {
               Play([&](Side& s) {
                   EXPECT_TRUE(RemoveItemWithShovel(s.At(at), s.items, s.grid.blockedTiles, s.grid.lockedAreas,
                                                    s.grid.cloudAreas));
               });
           });
}

bool RandomBoardPlay::Collect() {
    return Tap(IsA<GridCollectable>, [&](Point at) {
        Play([&](Side& s) {
            GridCollectableLogic::CollectItem(s.At<GridCollectable>(at), s.inventory, s.items, s.missions, s.claim);
        });
    });
}

bool RandomBoardPlay::PopBubble() {
    // With no bubbles there is no valid index to draw. With three, the draw below gives 0, 1 or 2.
    if (grid().bubbles.empty()) {
        return false;
    }
    Pop(EngineMath::Random(CountOf(grid().bubbles)), Anywhere());
    return true;
}

bool RandomBoardPlay::ReportBuild() {
    // The flag limits this to buildings whose completion has not been reported yet, so that a
    // building is not picked again once it is set.
    const auto justBuilt = [](const Ref<GridItem>& item) {
        const Ref<IBuildable> building = As<IBuildable>(item);
        return building && building->Built() && !building->hasSentBuildComplete;
    };
    return Tap(justBuilt, [&](Point at) {
        Play([&](Side& s) { BuildCompleteMessage(*s.At<IBuildable>(at), s.book, s.missions, s.claim); });
    });
}

// Items are chosen by `IGemSpeedUp` in both cases, but the ad variant casts them to `IAdSpeedUp`.
// A new type with the first interface needs the second as well.
bool RandomBoardPlay::SpeedUp(bool withAd) {
    const auto isRunning = [](const Ref<GridItem>& item) {
        // A built mansion that is not harvesting has nothing to speed up, so it is left out
        // whatever its `CompleteTime` says.
        const bool onlyResting =
            Is<Mansion>(item) && Cast<Mansion>(item)->Built() && !Cast<Mansion>(item)->IsHarvesting();
        return Is<IGemSpeedUp>(item) && !onlyResting && Cast<IGemSpeedUp>(item)->CompleteTime() > TimeWrapper::UtcNow();
    };
    return Tap(isRunning, [&](Point at) {
        Play([&](Side& s) {
            if (withAd) {
                AdsLogic::RedeemAdSpeedup(*s.At<IAdSpeedUp>(at), m_ad, *s.save.adsSaveData->adsState, s.work);
            } else {
                EXPECT_TRUE(GemSpeedUpBuyableLogic::Purchase(*s.At<IGemSpeedUp>(at), m_speedUp, s.inventory, s.buyables,
                                                             s.work, s.missions, s.claim));
            }
        });
    });
}

bool RandomBoardPlay::RedeemDiscovery() {
    // Goes through all item designs, not the board: an item can be redeemed long after it has left
    // its tile. Designs are shared data outside the save, so both sides can use the same pointer.
    const auto unredeemed = Where(GridItemData::instances, [&](Ptr<const GridItemData> design) {
        return book().GetDiscoveryStateForGridItem(design) == DiscoveryBookIndexState::Discovered;
    });
    return WithAny(unredeemed, [&](Ptr<const GridItemData> design) {
        Play([&](Side& s) {
            DiscoveryBookLogic::RedeemDiscoveredItem(design, s.book, s.inventory, s.missions, s.claim);
        });
    });
}

bool RandomBoardPlay::UnlockNeighbour() {
    using namespace TrustCharacterComponentLogic;
    using Keepsake = FinalTrustCharacterComponent;
    return Tap(IsA<Keepsake>, [&](Point at) {
        // Carries the server's result to the client. It lives outside both variants, and `Play`
        // runs the server's first, so it is filled by the time the client reads it.
        BoardChanges answer;
        Play(
            [&](Side& s) {
                answer =
                    UnlockTrustCharacterServer(s.At<Keepsake>(at), s.items, s.characters, s.missions, s.claim, s.book);
            },
            [&](Side& c) {
                // `Sent` makes a copy through the serializer; without it both saves could share
                // the same items, and a change on one side would hide a difference. It is called
                // here and not in the server variant, so that it comes after `Play` has given new
                // items their Ids.
                UnlockTrustCharacterClient(c.At<Keepsake>(at), Sent(answer.spawnedGridItems), c.items, c.characters,
                                           c.missions, c.claim, c.book);
            });
    });
}

bool RandomBoardPlay::LiftCloud() {
    using namespace LockedTileLogic;
    const Side now{*save};
    LiftedCloud answer;
    return PlayIf(
        !now.grid.cloudAreas.empty() && now.grid.cloudAreas[0]->CanUnlock(now.characters, now.player.playerLevel),
        [&](Side& s) {
            answer = UnlockCloudAreaServer(s.grid.cloudAreas[0], s.grid.blockedTiles, s.grid.cloudAreas,
                                           s.grid.lockedAreas, s.items, s.missions, s.claim, s.book);
        },
        [&](Side& c) {
            UnlockCloudAreaClient(Sent(answer.spawnedGridItems), c.grid.cloudAreas[0], c.grid.blockedTiles,
                                  c.grid.cloudAreas, c.grid.lockedAreas, c.items, c.missions, c.claim, c.book);
        });
}

bool RandomBoardPlay::BuyArea() {
    // The area becomes accessible through the cloud, so this returns false until then, and also
    // when no locked area is left.
    return BuyIf(!grid().lockedAreas.empty() && grid().lockedAreas[0]->isAccessible, [](Side& s) {
        return LockedAreaBuyableLogic::Purchase(s.grid.lockedAreas[0], s.grid.lockedAreas, s.inventory, s.book, s.items,
                                                s.buyables, s.missions, s.claim);
    });
}

bool RandomBoardPlay::RenewMarket() {
    using namespace MergeMarketLogic;
    MergeMarketRefreshBuyableInfo answer;
    return PlayIf(
        CanUpdateExpireTime(TimeWrapper::UtcNow(), Side{*save}.market.expireTime),
        [&](Side& s) {
            UpdateCurrentBuyableContainerOnServer(s.save);
            // The null stands for the offer: this renewal comes from the expiry time and nothing
            // is bought. The client takes only the records and the time from the answer.
            answer = {Sent(s.market.mergeMarketRecords), s.market.expireTime, nullptr};
        },
        [&](Side& c) { UpdateCurrentBuyableContainerOnClient(c.market, answer.expireTime, answer.records); });
}

// Has no check beforehand and reports true even if the purchase is refused; a refusal fails the
// expectation instead. The player must therefore be able to pay for a refresh at any moment of the
// play.
bool RandomBoardPlay::RefreshMarket() {
    using namespace MergeMarketBuyableLogic::RefreshBuyableLogic;
    MergeMarketRefreshBuyableInfo info{.buyable = m_refresh};
    Play(
        [&](Side& s) {
            EXPECT_TRUE(PurchaseRefreshMarketOnServer(s.save, info, s.inventory, s.buyables, s.missions, s.claim));
            // Replaces the request, which held only the offer, with the full answer that the
            // client variant then reads.
            info = {Sent(s.market.mergeMarketRecords), s.market.expireTime, m_refresh};
        },
        [&](Side& c) { PurchaseRefreshMarketOnClient(c.market, info, c.inventory, c.buyables, c.missions, c.claim); });
    return true;
}

bool RandomBoardPlay::BuyInMarket() {
    using namespace MergeMarketBuyableLogic;
    const Side now{*save};
    const auto onSale = Where(now.market.mergeMarketRecords, [&](const Ref<MergeMarketRecord>& record) {
        return CanBuyMergeMarketBuyable(*record, now.inventory, now.buyables, now.market.expireTime);
    });
    return WithAny(onSale, [&](const Ref<MergeMarketRecord>& record) {
        // The record itself belongs to the live save, so its index is what both sides can use. It
        // is taken before `Play` changes anything.
        const int index = IndexOf(now.market.mergeMarketRecords, record);
        Play([&](Side& s) {
            // Looked up on each side for the same reason, and null when there are no bubbles.
            const Ref<GridItemBubble> bubble = s.bubbles.empty() ? nullptr : s.bubbles.back();
            EXPECT_TRUE(Purchase(s.market.mergeMarketRecords[index], s.inventory, s.bubbles, bubble,
                                 s.market.expireTime, s.buyables, s.missions, s.claim));
        });
    });
}

bool RandomBoardPlay::SpawnButterflies() {
    using namespace ButterflyLogic;
    Ref<ButterfliesState> answer;
    return PlayIf(
        CanSpawnButterflies(*grid().butterflies, LighthouseOf(*save), missions()),
        [&](Side& s) {
            SpawnButterfliesServer(*s.grid.butterflies, *s.save.dailyLiveOpsSaveData, LighthouseOf(s.save), s.missions);
            // Copies the whole state at once, after the server has changed it, and the client then
            // takes the four parts it needs. The client does not look at the lighthouse.
            answer = Sent(s.grid.butterflies);
        },
        [&](Side& c) {
            SpawnButterfliesClient(*c.grid.butterflies, answer->butterflies, answer->nextSpawn, answer->adButterfly,
                                   answer->lastAdButterflySpawn);
        });
}

bool RandomBoardPlay::CatchButterfly() {
    using namespace ButterflyLogic;
    // An expired butterfly can still be in the list, so it is filtered out before one is drawn.
    const auto flying = Where(grid().butterflies->butterflies, [](const auto& each) { return !each->Expired(); });
    return WithAny(Select(flying, &Butterfly::ButterflyId), [&](int id) {
        // Drawn once, outside both variants, because a draw in each would give the two sides
        // different places. The server takes the tile at this point and the client the point
        // itself.
        const Point near = Anywhere();
        SpawnLogic::SpawnedItems answer;
        Play(
            [&](Side& s) {
                answer = ClaimButterflyItemServer(id, *s.grid.butterflies, Tile(near), s.items, s.locked, s.missions,
                                                  s.claim, s.book);
            },
            [&](Side& c) {
                ClaimButterflyItemClient(id, *c.grid.butterflies, near, Sent(answer.spawnedItems), c.items, c.missions,
                                         c.claim, c.book);
            });
    });
}

bool RandomBoardPlay::Scratch() {
    using namespace FreeEnergyScratchLogic;
    // The check is made on the live save before the rule runs, so the expectation inside also
    // tests that the check and the rule agree.
    return PlayIf(CanOpenFreeEnergyScratch(work().freeEnergyScratchStates), [](Side& s) {
        EXPECT_TRUE(GetRandomEnergyState(s.work.freeEnergyScratchStates, "first", s.work, 0, s.missions, s.claim));
    });
}

} // namespace Velmor
