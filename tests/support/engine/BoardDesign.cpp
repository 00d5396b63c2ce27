/*
 * Builds a small, fixed board design for tests of the rules: a ten by ten field, item chains,
 * producers, special items and settings. Each part is added to the global design registries, and
 * later parts look up or point to earlier ones, so the order in AddBoardDesign matters. Tests can
 * also add tiles and spawn lists of their own with the same helpers.
 */
#include "tests/support/engine/BoardDesign.h"

#include "core/Format.h"
#include "engine/data/board/features/ButterflyData.h"
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/data/board/features/MergeMarketData.h"
#include "engine/data/board/features/WorkManagerData.h"
#include "engine/data/board/grid/GridData.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using namespace TestItem;

// Gives back the registered item itself, so the caller can go on to fill in fields of the derived
// type. Without ranks, an item is a chain of one.
template <class T = GridItemData>
T& AddItem(int id, std::string name, std::string chain, int rank = 1, int topRank = 1) {
    return AddDesign<T>(id, std::move(name), [&](T& item) {
        item.mergeType = chain;
        item.rank = rank;
        item.mergeMaxRank = topRank;
    });
}

void AddPlainChains() {
    AddItem(Seed, "seed", "plant", 1, 3);
    AddItem(Sprout, "sprout", "plant", 2, 3);
    AddItem(Flower, "flower", "plant", 3, 3);
    AddItem(Pebble, "pebble", "stone", 1, 2);
    AddItem(Rock, "rock", "stone", 2, 2);
    AddItem(Coin, "coin", "gold", 1, 2);
    AddItem(Purse, "purse", "gold", 2, 2);
}

// Plank, hut and cottage are ranks 1 to 3 of one chain. The manor and the foundation share its
// merge type but have ranks of their own, 10 and 9, that are also their top ranks, which keeps
// them out of that run.
void AddHouseChain() {
    AddItem<HouseComponentData>(Plank, "plank", "cottage", 1, 3).xpValue = 4;
    HouseData& hut = AddItem<HouseData>(Hut, "hut", "cottage", 2, 3);
    hut.xpValue = 12;
    hut.completionTimeMinutes = 5;
    HouseData& cottage = AddItem<HouseData>(Cottage, "cottage", "cottage", 3, 3);
    cottage.xpValue = 40;
    cottage.completionTimeMinutes = 10;

    MansionData& manor = AddItem<MansionData>(Manor, "manor", "cottage", 10, 10);
    manor.buildCompletionTimeMinutes = 60;
    // Three levels: this list and the three below must keep the same length.
    manor.xpNeededToLevelups = {10, 20, 30};
    manor.refreshTimes.assign(3, 4);
    manor.stepHarvestDatas.assign(3, {{{5, 10}, {8, 20}}});
    // The spawn list is made once, and all three levels point to it. Its two charges stand beside
    // the two harvest steps above.
    manor.dynamicSpawnLists.assign(3, &AddSpawnList({{Always(Seed)}, {Always(Pebble)}}));

    FoundationData& foundation = AddItem<FoundationData>(CottageFoundation, "foundation", "cottage", 9, 9);
    foundation.amountOfItemsNeeded = 2;
    // Points at the manor made above, which must therefore exist first and stay where it is.
    foundation.builtMansion = &manor;
}

void AddProducers() {
    // One charge with three groups, so seed, pebble and coin come together. The quarry below has
    // two charges of one group each instead.
    AddItem<ChestData>(Box, "box", "box", 1, 0).spawnList =
        &AddSpawnList({{Always(Seed), Always(Pebble), Always(Coin)}});

    ScrapyardData& quarry = AddItem<ScrapyardData>(Quarry, "quarry", "quarry");
    // One entry for each of the two charges in the spawn list.
    quarry.harvestDatas = {{10, 2}, {15, 4}};
    quarry.spawnList = &AddSpawnList({{Always(Pebble)}, {Always(Rock)}});
    // Looks up an item that AddPlainChains has added, as the helper does with the pebble.
    quarry.onDepleteSpawn = GridItemData::GetInstance(Coin);

    ConsumableFarmData& bush = AddItem<ConsumableFarmData>(Bush, "bush", "bush");
    bush.harvestData = {5, 1};
    bush.spawnList = &AddSpawnList({{Always(Seed, 2)}});

    ProductionFarmData& orchard = AddItem<ProductionFarmData>(Orchard, "orchard", "orchard");
    orchard.harvestTime = 30;
    orchard.spawnList = &AddSpawnList({{Always(Seed)}, {Always(Sprout)}});
}

void AddSpecialItems() {
    InstantWorkerData& helper = AddItem<InstantWorkerData>(Helper, "helper", "helper");
    helper.workTimeMinutes = 3;
    helper.onDepleteSpawn = GridItemData::GetInstance(Pebble);
    AddItem<MagicCrystalData>(Crystal, "crystal", "crystal");
    AddItem(Boulder, "boulder", "boulder").obstacle = true;

    AddItem<GridCollectableData>(HerbPile, "herbpile", "herbs").collectReward = Amount(TestResource::AlchemyHerbs, 5);
    AddItem<GridCollectableData>(IronPile, "ironpile", "iron").collectReward = Amount(TestResource::Iron, 5);
    AddItem<GridCollectableData>(SilverPile, "silverpile", "silver").collectReward = Amount(TestResource::Silver, 5);
}

void AddSettings() {
    AddDesign<GridData>(1, "grid");
    AddDesign<DiscoveryBookData>(1, "book").discoverReward = {Resource::GetInstance(TestResource::Silver), 10};
    AddDesign<ButterflyData>(1, "butterflies").butterflyExpirationMinutes = 10;

    MergeMarketData& market = AddDesign<MergeMarketData>(1, "market");
    market.refreshTimeInHours = 6;
    market.startTimeInHoursAfterMidnight = 8;

    FreeEnergyScratchData& firstPrize = AddDesign<FreeEnergyScratchData>(1, "first");
    firstPrize.energyAmount = 25;

    WorkManagerData& work = AddDesign<WorkManagerData>(1, "work");
    work.BaseMaxWorkers = 2;
    work.BaseWorkerSpeed = 1;
    work.BaseMaxEnergy = 100;
    // At half a point a minute, filling the base maximum of 100 from nothing takes 200 minutes.
    work.BaseEnergyPerMinute = 0.5f;
    work.firstFreeEnergyData = &firstPrize;
}

} // namespace

// Both corners are included, so (0, 0) to (9, 9) makes 100 tiles. A tile that exists already is
// kept with its own water flag, so special tiles have to be added before a larger area is laid
// over them.
void AddTiles(Point first, Point last, bool water) {
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!GridTile::GetTile(x, y)) {
                // Ids follow the count, row by row: on an empty board ten wide, (3, 2) is the 24th
                // tile and gets 24.
                AddDesign<GridTile>(GridTile::instances.Count() + 1, Format("{0},{1}", x, y), [&](GridTile& tile) {
                    tile.position = {x, y};
                    tile.waterTile = water;
                });
            }
        }
    }
}

SpawnGroup Always(int itemId, int amount) {
    // The same amount at both ends and a single item to choose from leave nothing to chance.
    return {{amount, amount}, {{1, GridItemData::GetInstance(itemId)}}};
}

// The outer list holds the charges, the inner ones the groups that a charge gives together. All of
// them go into a single tier.
DynamicSpawnList& AddSpawnList(const std::vector<std::vector<SpawnGroup>>& charges) {
    // Clear of the Ids that a test would pick for a list of its own.
    const int id = 10'000 + DynamicSpawnList::instances.Count();
    DynamicSpawnList& list = AddDesign<DynamicSpawnList>(id, Format("list{0}", id));
    DynamicSpawnTier& tier = list.dynamicSpawnTiers.emplace_back();
    for (const std::vector<SpawnGroup>& groups : charges) {
        tier.spawnCharges.push_back({groups});
    }
    return list;
}

void AddBoardDesign() {
    AddTiles({0, 0}, {9, 9});
    // Comes before the producers and special items, which look up the coin and the pebble.
    AddPlainChains();
    AddHouseChain();
    AddProducers();
    AddSpecialItems();
    AddSettings();
}

} // namespace Velmor
