/*
 * Plays the game by itself on a clock that it moves forward. PlayUntil calls Act over and over,
 * and Act tries a fixed list of errands and stops at the first that gets something done; the bool
 * that every errand returns is what drives the play. Board actions go through m_player, and those
 * at the counter, the workbenches and the city through m_shop, which shares that player. When no
 * errand works, time is passed with Wait and recorded as a lull. Choices are made afresh from the
 * save on each turn, so no plan has to stay valid after an action has changed the board.
 */
#include "tools/bot/Bot.h"

#include <limits>

#include "core/Lists.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/board/MergeMarketState.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/trust/TrustOrders.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {
namespace {

// Merge aims for this many as soon as there are enough equal items, and otherwise for the smallest
// merge that the rules allow.
constexpr int BonusMergeSize = 5;
// UseInstantWorker compares this strictly: a build with 61 seconds left gets the helper, one with
// 60 is left to finish by itself.
constexpr double SecondsWorthAnInstantWorker = 60;
constexpr float LowEnergy = 10;
/// What the workbenches keep of each known good while nobody asks for anything.
constexpr int StockOfEachGood = 2;

/// Tries the action on each, up to the first on which it works. The list is a copy, since acting changes the original.
template <class T, class Action>
bool OnFirst(std::vector<T> candidates, Action action) {
    return Any(candidates, action);
}

/// Those of `equals` that touch `first`, directly or through each other.
GridItemList GroupAround(const Ref<GridItem>& first, const GridItemList& equals) {
    GridItemList group{first};
    // The group grows while it is being walked, which spreads the search outwards: for A, B and C
    // in a row, starting at A, the first round adds B, the second adds C and the third nothing,
    // which ends it. The walk is by index because Append may move the elements of the vector.
    // Without the Contains test two neighbours would keep adding each other forever.
    for (size_t next = 0; next < group.size(); ++next) {
        const Ptr<const GridTile> tile = group[next]->MainGridTile();
        Append(group, Where(equals, [&](const Ref<GridItem>& item) {
                   return item->MainGridTile()->GetTileDistance(tile) == 1 && !Contains(group, item);
               }));
    }
    return group;
}

/// A lull is looked into less often the longer it lasts, so that days pass quickly.
TimeSpan NextLook(TimeSpan lull) {
    // A quarter of the lull so far, but at least a second, since a wait of zero would never let
    // time pass. A new lull is looked into after 1 second, one of 4 seconds after 1 more, and one
    // of 100 seconds after 25.
    return TimeSpan::FromSeconds(std::max(1.0, lull.TotalSeconds() / 4));
}

} // namespace

// m_shop is built from m_player, so the class has to declare m_player first. The start is read
// from TimeWrapper, as in TimePlayed, so the limit of PlayUntil can only be reached by waiting if
// `clock` is the one that TimeWrapper reads.
Bot::Bot(Ref<PlayerSave> save, ManualClock& clock)
    : m_player(std::move(save), clock), m_shop(m_player), m_start(TimeWrapper::UtcNow()) {}

bool Bot::PlayUntil(Ptr<const MissionDescription> mission, TimeSpan limit) {
    return PlayUntil([&] { return m_player.Missions().IsMissionCompleted(mission); }, limit);
}

bool Bot::PlayUntil(const std::function<bool()>& goal, TimeSpan limit) {
    const Inventory& purse = *m_player.Claim().inventory;
    const Ptr<const Resource> silver = Resource::instances[ResourceNames::Silver];
    bool isInLull = false;
    // Goal and limit are checked only between turns, so a long action or wait may carry the time
    // played past the limit.
    while (!goal() && TimePlayed() < limit) {
        const int silverBefore = purse.GetAmount(silver);
        const bool acted = Act();
        // Only a net gain over one turn counts: going from 100 to 140 adds 40, and going from 140
        // to 90 adds nothing rather than taking 50 away. Silver that arrives during Wait falls
        // outside the two readings.
        m_silverEarned += std::max(0, purse.GetAmount(silver) - silverBefore);
        if (acted) {
            isInLull = false;
            continue;
        }
        // The exchange returns the old flag, so only the first idle turn in a row opens a new
        // entry; later ones extend it until an action resets the flag.
        if (!std::exchange(isInLull, true)) {
            m_lulls.push_back({TimePlayed(), TimeSpan::Zero()});
        }
        Lull& lull = m_lulls.back();
        m_player.Wait(NextLook(lull.length));
        // Measured from the start of the lull rather than added up, and NextLook takes its next
        // wait from this value.
        lull.length = TimePlayed() - lull.start;
    }
    // Asked again, because the last turn may have reached the goal just as the time ran out.
    return goal();
}

TimeSpan Bot::TimePlayed() const {
    return TimeWrapper::UtcNow() - m_start;
}

std::vector<Bot::Milestone> Bot::Milestones() const {
    // Clock times become spans since the bot was made, so that they can be compared with
    // TimePlayed and the starts of the lulls.
    return Select(m_player.Missions().serverNewCompletedMissions, [this](const MissionContainer::Completion& done) {
        return Milestone{done.description, done.start - m_start, done.completion - m_start};
    });
}

bool Bot::Act() {
    m_shop.LookAround();
    // The order is the bot's strategy, and the short circuit limits a turn to the first errand
    // that succeeds. A later errand can therefore rely on all earlier ones having failed in this
    // same turn: MakeRoom, for example, throws something away only when there was nothing to
    // merge, collect or craft.
    return OpenLand() || FillBuildings() || TendShop() || MergeSomething() || FollowMissions() || PutWorkerToWork() ||
           UseInstantWorker() || TakeWhatIsReady() || StockShop() || MakeRoom() || Shop();
}

// No cost or condition is checked here; the player's methods refuse what the rules do not allow,
// and the next candidate gets its chance.
bool Bot::OpenLand() {
    return OnFirst(OfType<FinalTrustCharacterComponent>(m_player.Items()),
                   [this](const auto& neighbour) { return m_player.Welcome(neighbour); }) ||
           OnFirst(m_player.Board().cloudAreas, [this](const auto& cloud) { return m_player.Lift(cloud); }) ||
           OnFirst(m_player.Board().lockedAreas, [this](const auto& area) { return m_player.Buy(area); });
}

bool Bot::FillBuildings() {
    const auto houses = OfType<House>(m_player.Items());
    return OnFirst(m_player.Items(), [&](const Ref<GridItem>& building) {
        // Only items on more than one tile count as buildings here, so a house is not dragged onto
        // a single-tile item even if that would accept it.
        return building->gridTiles.size() > 1 && Any(houses, [&](const Ref<House>& house) {
                   return building->CanUseDragged(house) && m_player.Drag(house, building->MainGridTile());
               });
    });
}

// Building costs no energy, so it comes first. Of the harvests, one that a mission names goes before the cheapest.
bool Bot::PutWorkerToWork() {
    if (m_player.Workers().IdleWorkers() <= 0) {
        return false;
    }
    const auto build = [this](const Ref<GridItem>& item) {
        // The cast gives null for items that cannot be built, which lets `build` be tried on
        // everything on the board.
        const Ptr<IBuildable> buildable = As<IBuildable>(item);
        return buildable && m_player.StartBuild(*buildable);
    };
    auto harvests = Where(OfType<Harvestable>(m_player.Items()), &Harvestable::CanStartHarvest);
    SortBy(harvests, [this](const Ref<Harvestable>& harvestable) {
        const auto missions = m_player.Missions().Item(MissionType::MergeHarvest, harvestable->ComponentDataId());
        // A mission without a target is served by any harvest, so it gives none of them priority.
        const bool isNamed = Any(missions, [](const auto& mission) { return mission->Description()->TargetSpecifier; });
        // False sorts before true, so named harvests come first and the energy cost decides within
        // each half: a named one that costs 8 goes before an unnamed one that costs 3.
        return std::pair(!isNamed, harvestable->HarvestData().energyCost);
    });
    // Only the front harvest is tried. If it is refused, no other is started in its place, so
    // cheap harvests do not use up the energy that a named one is waiting for.
    return OnFirst(m_player.Items(), build) || (!harvests.empty() && m_player.StartHarvest(harvests.front()));
}

bool Bot::UseInstantWorker() {
    const auto helpers = OfType<InstantWorker>(m_player.Items());
    return !helpers.empty() && OnFirst(m_player.Items(), [&](const Ref<GridItem>& item) {
        const Ptr<IBuildable> buildable = As<IBuildable>(item);
        return buildable && TimerLogic::TimeLeft(buildable->buildCompletionTime) > SecondsWorthAnInstantWorker &&
               m_player.Drag(helpers.front(), item->MainGridTile());
    });
}

bool Bot::MergeSomething() {
    std::map<int, GridItemList> byDesign;
    for (const Ref<GridItem>& item : m_player.Items()) {
        // Asking an item whether it merges with itself sorts out those that do not merge with
        // their own kind.
        if (item->Moveable() && item->CanMerge(item)) {
            byDesign[item->ComponentDataId()].push_back(item);
        }
    }
    // The map holds its own lists, so drags that change the player's items do not disturb the
    // loop. Designs are tried in ascending order of their ids.
    return Any(byDesign, [this](const auto& entry) { return Merge(entry.second); });
}

bool Bot::Merge(const GridItemList& equals) {
    if (CountOf(equals) < MergeGridLogic::MinMergeChainSize) {
        return false;
    }
    // Seven equal items aim for a merge of five, as do exactly five; with fewer, the minimum is
    // the aim.
    const int size = CountOf(equals) >= BonusMergeSize ? BonusMergeSize : MergeGridLogic::MinMergeChainSize;
    // Each round either merges or moves one item closer, and the bound keeps items from being
    // shuffled about without end. All these moves belong to a single turn of Act.
    for (int moves = 0; moves < size; ++moves) {
        if (MergeAtOnce(equals, size)) {
            return true;
        }
        if (!Gather(equals)) {
            break;
        }
    }
    // When the wanted size cannot be gathered, for lack of room for instance, a smallest merge is
    // still accepted.
    return MergeAtOnce(equals, MergeGridLogic::MinMergeChainSize);
}

bool Bot::MergeAtOnce(const GridItemList& equals, int size) {
    return Any(equals, [&](const Ref<GridItem>& target) {
        return Any(equals, [&](const Ref<GridItem>& dragged) {
            // The size is asked before the drag, so nothing is moved unless the merge is large
            // enough. The dragged item may come from anywhere on the board; only the target has to
            // lie with the others.
            return m_player.MergeSize(dragged, *target) >= size && m_player.Drag(dragged, target->MainGridTile());
        });
    });
}

// Brings one more to the largest group that has room beside it.
bool Bot::Gather(const GridItemList& equals) {
    // Each item yields its own group, so a group of three is listed three times. With one more
    // item elsewhere the sizes are 3, 3, 3 and 1, and the single item is the stray to be brought
    // to the three.
    auto groups = Select(equals, [&](const Ref<GridItem>& item) { return GroupAround(item, equals); });
    SortBy(groups, [](const GridItemList& group) { return group.size(); }, std::greater());
    return Any(groups, [&](const GridItemList& group) {
        // There is no stray once a group holds all the equal items. Gather then fails, which ends
        // the loop in Merge.
        const auto stray = FirstOrDefault(equals, [&](const Ref<GridItem>& item) { return !Contains(group, item); });
        return stray && Any(group, [&](const Ref<GridItem>& member) { return MoveBeside(stray, *member); });
    });
}

// It pushes aside only what would not merge with the item, use it or be used by it.
bool Bot::MoveBeside(const Ref<GridItem>& item, const GridItem& neighbour) {
    const GridTileItems& tiles = m_player.Board().gridTileItems;
    // All three directions matter, because Drag does whatever dropping the item there means: a
    // move onto such a tile would set off a merge or use something up instead of just placing the
    // item.
    const auto reacts = [&](const Ref<GridItem>& other) {
        return other->CanMerge(item) || other->CanUseDragged(item) || item->CanUseTarget(other, m_player.Workers());
    };
    return Any(neighbour.MainGridTile()->GetAdjacentTiles(false), [&](Ptr<const GridTile> tile) {
        // A free tile passes at once, and the contains test comes first because `at` throws for a
        // tile without an item.
        return !(tiles.contains(tile) && reacts(tiles.at(tile))) && m_player.Drag(item, tile);
    });
}

bool Bot::TakeWhatIsReady() {
    const GridItemList items = m_player.Items();
    GridSaveData& board = m_player.Board();
    // Bubbles and butterflies are read straight from the save, in lists that a success may change,
    // so they go through the copy in OnFirst. The others are picked out of the local copy of the
    // items.
    return OnFirst(board.bubbles, [this](const auto& bubble) { return m_player.Pop(bubble); }) ||
           Any(OfType<Harvestable>(items), [this](const auto& job) { return m_player.FinishHarvest(job); }) ||
           Any(OfType<Chest>(items), [this](const auto& chest) { return m_player.Open(chest); }) ||
           Any(OfType<GridCollectable>(items), [this](const auto& item) { return m_player.Collect(item); }) ||
           Any(OfType<ProductionFarm>(items), [this](const auto& farm) { return m_player.Pick(farm); }) ||
           OnFirst(board.butterflies->butterflies, [this](const auto& butterfly) { return m_player.Catch(butterfly); });
}

bool Bot::FollowMissions() {
    // An errand reports that something was done, not that the mission is complete, so the same
    // mission may be served turn after turn until it is no longer active.
    return Any(m_player.Missions().activeRegularMissions(),
               [this](const Ref<ActiveMission>& mission) { return RunErrand(*mission->Description()); });
}

// Missions of the other types are done in the ordinary course of play.
bool Bot::RunErrand(const MissionDescription& mission) {
    switch (mission.MissionType) {
        case MissionType::MergeOpenChest:
        case MissionType::MergeCollectMaterial:
        // This moves collecting forward: while such a mission is active, it happens ahead of
        // PutWorkerToWork instead of after UseInstantWorker.
        case MissionType::MergeBonus: return TakeWhatIsReady();
        case MissionType::MergeMarketPurchase: return BuyFromMarket();
        case MissionType::UseFreeScratchTicket: return m_player.Scratch();
        case MissionType::CraftItem:
        case MissionType::CraftCategory:
        case MissionType::CraftUsingMaterial: return CraftForMission(mission);
        case MissionType::ShopPurchaseFurniture: return Furnish(mission);
        case MissionType::CityReachInvestmentLevel:
        case MissionType::EarnInvestTokens: return DeliverToCity(mission);
        case MissionType::RedeemDiscoveredItem:
            return Any(GridItemData::instances.Values(),
                       [this](Ptr<const GridItemData> item) { return m_player.ClaimDiscovery(item); });
        default: return false;
    }
}

bool Bot::MakeRoom() {
    if (!m_player.IsBoardFull()) {
        return false;
    }
    GridItemList items = m_player.Items();
    // Ascending, so the item of the lowest rank goes first. One is removed per turn, and only
    // while the board is full.
    SortBy(items, &GridItem::Rank);
    return Any(items, [this](const Ref<GridItem>& item) { return m_player.Shovel(item); });
}

bool Bot::Shop() {
    const auto buy = [this](Ptr<const MergeEnergyBuyable> energy) { return m_player.Buy(energy); };
    // Strictly below, so at exactly 10 energy none is sought. If neither the ticket nor an offer
    // works, the market below is still tried.
    if (m_player.Workers().CurrentEnergy() < LowEnergy &&
        (m_player.Scratch() || Any(OfType<MergeEnergyBuyable>(Buyable::instances.Values()), buy))) {
        return true;
    }
    // Any bubble still here is one that TakeWhatIsReady failed to pop earlier in this turn, so
    // nothing more is bought until it is gone.
    return m_player.Board().bubbles.empty() && !IsSavingUp() && BuyFromMarket();
}

// Silver is saved up for the furniture that a mission asks for, and for the coin order of a building that one names.
bool Bot::IsSavingUp() const {
    const MissionContainer& missions = m_player.Missions();
    if (!missions.Item(MissionType::ShopPurchaseFurniture).empty()) {
        return true;
    }
    const Inventory& purse = m_shop.Purse();
    return Any(missions.activeRegularMissions(), [&](const Ref<ActiveMission>& mission) {
        const Ptr<AllianceBatchOrder> batch = NamedCityBuilding(*mission->Description());
        return batch && Any(batch->LiveOrders(), [&](const Ref<AllianceBigOrder>& order) {
                   // Saving ends as soon as the order can be paid: with a cost of 500 and 300 in
                   // the purse the market has to wait, with 500 it does not. Orders for crafted
                   // goods are left out, since those are made rather than paid for.
                   return !order->completed && !order->cost.IsCraftedItemAmount() && !order->CanAfford(purse);
               });
    });
}

// A market mission comes here directly from RunErrand, so the checks on bubbles and savings in
// Shop do not hold it back.
bool Bot::BuyFromMarket() {
    return OnFirst(m_player.Save().mergeMarketSaveData->MergeMarketState->mergeMarketRecords,
                   [this](const auto& offer) { return m_player.Buy(offer); });
}

// What is done at the counter pays, and frees a workbench or a place for the next customer. Trust and story characters
// go first, then the city building in hand; a customer is not sold what one of them is waiting for.
bool Bot::TendShop() {
    const auto collect = [this](const Ref<CraftSlot>& slot) { return m_shop.Collect(*slot); };
    const auto serve = [this](const Ref<BaseCustomer>& customer) {
        const CraftedItemAmount& good = customer->CurrentOrder()->cost;
        const int kept = m_shop.AskedByCharacters(good.resource) + AskedByTheCity(good.resource);
        // With 5 in stock, 2 kept for characters and 1 for the city, a customer who wants 2 is
        // served and one who wants 3 is not.
        return m_shop.Purse().GetAmount(good.resource) - kept >= good.amount && m_shop.Serve(customer);
    };
    const CustomerManager& customers = m_shop.Customers();
    const auto deliver = [&](int count, auto give) {
        for (int index = 0; index < count; ++index) {
            // Returning at the first success matters, as a delivery may change the orders that
            // `count` was taken from.
            if ((m_shop.*give)(index)) {
                return true;
            }
        }
        return false;
    };
    // Without a current order the count is zero, so `deliver` never asks for an index.
    const int trustOrders = customers.currentTrustOrder ? CountOf(customers.currentTrustOrder->subOrders) : 0;
    const int storyOrders = customers.currentStoryChain ? CountOf(customers.currentStoryChain->subOrders) : 0;
    // Crafting stands at the end, so goods in stock are handed out before more are made, and what
    // is missing at the shop is made before what the city lacks.
    return OnFirst(m_player.Save().craftSaveData->craftSlots, collect) ||
           deliver(trustOrders, &ShopPlayer::DeliverToTrustCharacter) ||
           deliver(storyOrders, &ShopPlayer::DeliverToStoryCharacter) || DeliverToCity() ||
           OnFirst(m_shop.CustomersAtCounter(), serve) || m_shop.OpenTheShop() || TryTheAvatarEditor() ||
           OnFirst(m_player.Save().trustCharacterSaveData->unlockedTrustCharacters,
                   [this](const auto& character) { return m_shop.StartStory(character); }) ||
           CraftAny(m_shop.MissingGoods()) || CraftAny(MissingForTheCity());
}

// The piece that the mission names, or the cheapest that silver buys; bought, and then set out.
bool Bot::Furnish(const MissionDescription& mission) {
    auto offers =
        Where(OfType<ShopObjectBuyable>(Buyable::instances.Values()), [&](Ptr<const ShopObjectBuyable> offer) {
            return !mission.TargetSpecifier || offer->shopObjectData->Id == mission.TargetSpecifier;
        });
    SortBy(offers, [](Ptr<const ShopObjectBuyable> offer) { return offer->baseCost.amount; });
    const FurnitureInventory& furniture = *m_player.Save().shopGridSaveData->furnitureInventory;
    return Any(offers, [&](Ptr<const ShopObjectBuyable> offer) {
        const Ptr<const ShopObjectData> design = offer->shopObjectData;
        // A piece that is already owned is set out instead of being bought again.
        if (furniture.CanPlaceFurniture(design->Id)) {
            return m_shop.Place(design);
        }
        if (!m_shop.Buy(offer)) {
            return false;
        }
        // On a floor without room the piece waits in the furniture inventory.
        m_shop.Place(design);
        // The purchase alone counts as an action, whether or not the piece found a place.
        return true;
    });
}

bool Bot::CraftAny(const std::vector<CraftedItemAmount>& goods) {
    const RecipeInventory& recipes = *m_player.Save().craftSaveData->recipeInventory;
    return Any(goods, [&](const CraftedItemAmount& good) {
        const Ref<CraftRecipeRecord> record = recipes.GetRecordByCraftedResource(good.resource);
        // The amount asked for is not used: one craft is started per turn, and the caller works
        // out again on the next what is still missing. Goods without a known recipe are passed
        // over.
        return record && m_shop.Craft(*record);
    });
}

bool Bot::CraftForMission(const MissionDescription& mission) {
    const RecipeInventory& recipes = *m_player.Save().craftSaveData->recipeInventory;
    const Ref<CraftRecipeRecord> named =
        mission.MissionType == MissionType::CraftItem && mission.TargetSpecifier
            ? FirstOrDefault(recipes.playerCraftRecipes,
                             [&](const auto& record) {
                                 return record->craftRecipe->craftedResource->Id == mission.TargetSpecifier;
                             })
            : nullptr;
    // There is no falling back to other recipes here, so that they do not take the workbench or
    // the ingredients that the named one needs. Missions that name no item, or one without a known
    // recipe, go on to the first recipe that can be made.
    if (named) {
        return m_shop.Craft(*named);
    }
    return OnFirst(recipes.playerCraftRecipes,
                   [this](const Ref<CraftRecipeRecord>& record) { return m_shop.Craft(*record); });
}

// While nobody asks for anything, the workbenches make what there is least of, for the customers to come. A full
// counter where an order cannot be made is cleared.
bool Bot::StockShop() {
    const Inventory& purse = m_shop.Purse();
    std::vector<Ref<CraftRecipeRecord>> records = m_player.Save().craftSaveData->recipeInventory->playerCraftRecipes;
    const auto held = [&](const Ref<CraftRecipeRecord>& record) {
        const Ptr<const Resource> good = record->craftRecipe->craftedResource;
        // Goods still on the workbenches count as held. With one in the purse and one in a slot
        // the stock of two is reached; without the slots, a new craft would be started on each
        // turn until the first was collected.
        return purse.GetAmount(good) + Sum(m_player.Save().craftSaveData->craftSlots, [&](const Ref<CraftSlot>& slot) {
                   return slot->craftedResource == good ? slot->amount : 0;
               });
    };
    SortBy(records, held);
    const auto stock = [&](const Ref<CraftRecipeRecord>& record) {
        return held(record) < StockOfEachGood && m_shop.Craft(*record);
    };
    if (OnFirst(records, stock)) {
        return true;
    }
    if (!m_shop.IsShopFull()) {
        return false;
    }
    const auto missing = m_shop.MissingGoods();
    const RecipeInventory& recipes = *m_player.Save().craftSaveData->recipeInventory;
    return OnFirst(m_shop.CustomersAtCounter(), [&](const Ref<BaseCustomer>& customer) {
        const Ptr<const Resource> good = customer->CurrentOrder()->cost.resource;
        const Ref<CraftRecipeRecord> record = recipes.GetRecordByCraftedResource(good);
        const bool isMissing = Any(missing, [&](const CraftedItemAmount& goods) { return goods.resource == good; });
        // A customer is sent away only if the good is missing and cannot be made, for want of a
        // recipe or of ingredients. One whose good merely waits for a free workbench stays.
        return isMissing && (!record || !CraftLogic::HasIngredientsForRecipe(*record, purse)) &&
               m_shop.Reject(customer);
    });
}

// One building at a time: the one nearest its next level of those whose open orders the player can meet, the silver
// ones and those of known goods.
Ptr<AllianceBatchOrder> Bot::CityBuildingInHand() const {
    const Alliance& city = *m_player.Save().allianceData->alliance;
    const RecipeInventory& recipes = *m_player.Save().craftSaveData->recipeInventory;
    const auto canMeet = [&](const Ref<AllianceBigOrder>& order) {
        return order->completed || !order->cost.IsCraftedItemAmount() ||
               recipes.GetRecordByCraftedResource(order->cost.resource);
    };
    Ptr<AllianceBatchOrder> best;
    int fewestMissing = std::numeric_limits<int>::max();
    for (const Ref<AllianceBatchOrder>& batch : city.batchOrders) {
        const Ref<InvestmentBuildingState> building = city.GetInvestmentState(batch->buildingType);
        const auto orders = batch->LiveOrders();
        // The test for empty orders is needed because All holds for an empty list. A building
        // without a next level has nothing left to reach, and a single order that cannot be met
        // rules out its whole batch.
        if (!building || !building->NextLevelData() || orders.empty() || !All(orders, canMeet)) {
            continue;
        }
        const int missing = building->NextLevelData()->PointCost - building->TotalBuildingTokens();
        // A building that lacks 20 points of 100 is preferred to one that lacks 50 of 200. The
        // strict comparison keeps the earlier batch on a tie.
        if (missing < fewestMissing) {
            best = batch;
            fewestMissing = missing;
        }
    }
    return best;
}

Ptr<AllianceBatchOrder> Bot::NamedCityBuilding(const MissionDescription& mission) const {
    const bool isForTheCity = mission.MissionType == MissionType::EarnInvestTokens ||
                              mission.MissionType == MissionType::CityReachInvestmentLevel;
    // Zero means that the mission names no building; without this test it could match a building
    // type whose value is 0.
    if (!isForTheCity || mission.TargetSpecifier == 0) {
        return nullptr;
    }
    return FirstOrDefault(m_player.Save().allianceData->alliance->batchOrders,
                          [&](const Ref<AllianceBatchOrder>& batch) {
                              return static_cast<int>(batch->buildingType) == mission.TargetSpecifier;
                          });
}

std::vector<CraftedItemAmount> Bot::MissingForTheCity() const {
    std::vector<CraftedItemAmount> missing;
    if (const Ptr<AllianceBatchOrder> batch = CityBuildingInHand()) {
        for (const Ref<AllianceBigOrder>& order : batch->LiveOrders()) {
            // Orders that can be paid already are left out, since they wait for delivery and not
            // for a workbench.
            if (order->cost.IsCraftedItemAmount() && !order->completed && !order->CanAfford(m_shop.Purse())) {
                missing.push_back(CraftedItemAmount(order->cost));
            }
        }
    }
    return missing;
}

// Only the first open order of each good is kept back, so that what is in stock goes to the city an order at a time.
int Bot::AskedByTheCity(Ptr<const Resource> good) const {
    const Ptr<AllianceBatchOrder> batch = CityBuildingInHand();
    const auto open = batch ? FirstOrDefault(batch->LiveOrders(),
                                             [&](const Ref<AllianceBigOrder>& order) {
                                                 return !order->completed && order->cost.resource == good;
                                             })
                            : nullptr;
    // With two open orders for 3 and 4 of the same good, 3 are kept back and not 7. Once the first
    // is completed, the second takes its place.
    return open ? open->cost.amount : 0;
}

bool Bot::DeliverToCity() {
    const Ptr<AllianceBatchOrder> batch = CityBuildingInHand();
    return batch &&
           OnFirst(batch->LiveOrders(), [this](const Ref<AllianceBigOrder>& order) { return m_shop.Deliver(*order); });
}

// An errand that names a building takes whatever of its orders can be paid, such as its coin order, even while the
// rest of its batch is out of reach.
bool Bot::DeliverToCity(const MissionDescription& mission) {
    const Ptr<AllianceBatchOrder> named = NamedCityBuilding(mission);
    return (named && OnFirst(named->LiveOrders(),
                             [this](const Ref<AllianceBigOrder>& order) { return m_shop.Deliver(*order); })) ||
           DeliverToCity();
}

// Once, when the shop has opened, where the avatar stands behind the counter.
bool Bot::TryTheAvatarEditor() {
    // The flag is flipped only after a customer stands at the counter, so the one attempt is not
    // used up earlier. It is set before ChangeAvatar is called, so a refusal is not tried again.
    return !m_shop.CustomersAtCounter().empty() && !std::exchange(m_hasTriedTheAvatarEditor, true) &&
           m_shop.ChangeAvatar();
}

} // namespace Velmor
