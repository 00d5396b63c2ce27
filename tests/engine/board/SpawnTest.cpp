/*
 * Checks how items come onto the board: how many and which are rolled, what dynamic entries turn
 * into, and where bubbles and chests put their contents. A spawn list yields the groups in force,
 * those are rolled into a queue, and the queue is placed from its end until room runs out. What
 * finds no room stays in its bubble or chest for the next attempt. The last test covers the way
 * back, from a pile on the board into the inventory.
 */
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/board/spawn/DynamicHouseData.h"
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/board/GridCollectableLogic.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/Foundation.h"
#include "tests/engine/board/BoardTest.h"

namespace Velmor {
namespace {

using namespace TestItem;
using testing::ElementsAre;
using SpawnTest = BoardTest;

TEST_F(SpawnTest, AnAmountIsStoredAsText) {
    EXPECT_EQ((SpawnItemAmount{1, 3, 0.25f}).ToString(), "1,3,0.25");
    EXPECT_EQ(SpawnItemAmount::Parse("2,5,0.5").increaseAmountChance, 0.5f);
    // With a fourth field the chance is dropped and reads as 0, although the third field is valid.
    EXPECT_EQ(SpawnItemAmount::Parse("2,5,0.5,9").ToString(), "2,5,0");
    EXPECT_THROW(SpawnItemAmount::Parse("2"), FormatException);
}

TEST_F(SpawnTest, AChanceOfNoneOrAllMakesTheAmountUniform) {
    // At 0 and 1 each of the amounts 1, 2 and 3 comes up a third of the time. At 0.5 half of the
    // rolls stay at 1. Over 3000 rolls the tolerance of 0.04 is more than four standard
    // deviations, so chance alone hardly ever breaks this.
    for (const auto [chance, shareOfOnes] : {std::pair(0.f, 1 / 3.), {1.f, 1 / 3.}, {0.5f, 0.5}}) {
        int ones = 0;
        for (int roll = 0; roll < 3000; ++roll) {
            ones += SpawnItemAmount{1, 3, chance}.RandomizeAmountToSpawn() == 1 ? 1 : 0;
        }
        EXPECT_NEAR(ones / 3000., shareOfOnes, 0.04) << chance;
    }
}

TEST_F(SpawnTest, TheLastOpenTierWithAnActiveGroupIsInForce) {
    DynamicSpawnList& list = AddSpawnList({{Always(Seed)}, {Always(Seed)}, {Always(Sprout)}});
    const auto yieldAt = [&](int charge) {
        return Ids(SpawnLogic::SetSpawnRandomItems(list.GetActiveSpawnGroups(missions(), charge), nullptr));
    };
    // The list passed to AddSpawnList is already tier 0, so the tiers added here are 1 and 2. Tier
    // 2 is closed by its unmet mission, which leaves tier 1 in force.
    auto& tiers = list.dynamicSpawnTiers;
    tiers.push_back({Milestone(true), {{{Always(Pebble)}}, {{Always(Rock)}}}});
    tiers.push_back({Milestone(false), {{{Always(Coin)}}}});
    EXPECT_EQ(list.MaxSpawnCharges(), 3);
    EXPECT_THAT(yieldAt(1), ElementsAre(Pebble));
    // Tier 1 has only two charges, so the third use repeats its last one.
    EXPECT_THAT(yieldAt(3), ElementsAre(Rock));

    for (SpawnCharge& charge : tiers[1].spawnCharges) {
        // With its groups disabled, tier 1 is passed over and tier 0 answers again with its own
        // third charge, the Sprout.
        charge.spawnGroups[0].disablingMission = Milestone(true);
    }
    EXPECT_THAT(yieldAt(3), ElementsAre(Sprout));
    tiers[0].requiredMission = Milestone(false);
    EXPECT_THAT(yieldAt(1), ElementsAre());
}

TEST_F(SpawnTest, AProducerThatRollsNothingGetsOneItemOfTheLikeliestGroup) {
    std::vector<SpawnGroup> groups{Always(Seed, 0), Always(Pebble, 0), Always(Coin, 0)};
    groups[1].itemAmount.increaseAmountChance = groups[2].itemAmount.increaseAmountChance = 0.5f;
    const Ref<GridItem> bush = Put(Bush, {0, 0});

    EXPECT_TRUE(SpawnLogic::SetSpawnRandomItems(groups, nullptr).empty());
    SpawnLogic::SetSpawnRandomItems(groups, bush);
    // Pebble and Coin tie at 0.5, and the earlier group wins. Without a producer, as in the call
    // above, an empty roll stays empty.
    EXPECT_THAT(Ids(bush->unspawnedItems), ElementsAre(Pebble));
}

TEST_F(SpawnTest, AQueueIsPlacedFromItsEndAndKeepsWhatFindsNoRoom) {
    const Ref<GridItemBubble> bubble = AddBubble({Seed, Pebble, Coin});
    FillExcept({{3, 3}});
    Pop(0, {0, 0});
    // The single free tile goes to the Coin at the end of the queue; the rest keep their order.
    EXPECT_EQ(IdAt({3, 3}), Coin);
    EXPECT_THAT(Ids(bubble->itemsInBubble), ElementsAre(Seed, Pebble));

    items().clear();
    Pop(0, {0, 0});
    EXPECT_EQ(items().size(), 2u);
    EXPECT_TRUE(grid().bubbles.empty());
}

TEST_F(SpawnTest, OnlyTheMaterialsThatArePlacedAreCombined) {
    const Ref<GridItemBubble> bubble =
        AddBubble({HerbPile, IronPile, HerbPile, IronPile, HerbPile, SilverPile, SilverPile});
    FillExcept({{3, 3}});
    Pop(0, {0, 0});
    const auto pile = Cast<GridCollectable>(items().At(Tile({3, 3})));
    // Three HerbPiles of 5 become one pile of 15. The original amount grows too, so the pile does
    // not look partly collected.
    EXPECT_EQ(pile->collectableResources.amount, 15);
    EXPECT_EQ(pile->originalAmount, 15);
    // The IronPiles still wait as two separate items; they become one only when they are placed
    // below.
    EXPECT_THAT(Ids(bubble->itemsInBubble), ElementsAre(IronPile, IronPile, SilverPile, SilverPile));

    items().clear();
    Pop(0, {0, 0});
    EXPECT_EQ(CountOnBoard(IronPile), 1);
    EXPECT_EQ(CountOnBoard(SilverPile), 2);
}

TEST_F(SpawnTest, AHousePieceHasTicketsByHowFarItsChainHasCome) {
    DynamicHouseData& dynamic = AddDesign<DynamicHouseData>(160, "any piece");
    dynamic.rank = 1;
    const auto tickets = [&] { return dynamic.CalculateSpawnList(missions(), items()).at(0).tickets; };
    EXPECT_EQ(tickets(), 0);
    // Without any tickets a Coin is spawned in place of a house piece.
    EXPECT_EQ(dynamic.GetCurrentHouseComponentSpawned(missions(), items())->Id, Coin);

    Design<MansionData>(Manor).unlockDynamicSpawning = Milestone(true);
    EXPECT_EQ(tickets(), 10);
    Put(CottageFoundation, {0, 0});
    // A foundation on the board raises the tickets from 10 to 40.
    EXPECT_EQ(tickets(), 40);

    AddDesign<MansionData>(161, "lodge", [](auto& lodge) { lodge.mergeType = "lodge"; }).progressionUnlockOrder = -1;
    AddDesign<FoundationData>(162, "lodge site", [](auto& site) { site.mergeType = "lodge"; });
    Put(162, {2, 0});
    EXPECT_EQ(tickets(), 20);
    Put<Mansion>(Manor, {0, 0})->currentLevel = 3;
    EXPECT_EQ(tickets(), 9);
}

TEST_F(SpawnTest, OnlyTheItemThatADynamicEntryBecomesIsDiscovered) {
    for (const int id : {160, 161}) {
        AddDesign<DynamicHouseData>(id, "any piece", [](auto& dynamic) { dynamic.mergeType = "dynamic"; }).rank = 1;
    }
    Design<MansionData>(Manor).unlockDynamicSpawning = Milestone(true);
    AddBubble({160});

    Pop(0, {0, 0});
    EXPECT_EQ(IdAt({0, 0}), Plank);
    EXPECT_TRUE(grid().bubbles.empty());
    // The entry 160 turned into a Plank before it was recorded, so its own id never enters the
    // book.
    EXPECT_THAT(book().discoveryBookDict.Keys(), ElementsAre(Plank));
}

TEST_F(SpawnTest, ADynamicKeepsakeIsOfTheNextNeighbourOrElseGold) {
    auto& dynamic = AddDesign<DynamicTrustCharacterComponentData>(160, "any keepsake");
    dynamic.rank = 2;
    // The Purse below depends on there being no neighbour left to unlock.
    ASSERT_FALSE(TrustCharacterData::GetNextUnlockableTrustCharacter(missions()));
    EXPECT_EQ(Put(160, {0, 0})->ComponentDataId(), Purse);

    TrustCharacterData& neighbour = AddDesign<TrustCharacterData>(900, "neighbour");
    neighbour.unlockWithMission = Milestone(false);
    // A neighbour is now waiting but has no keepsake yet, and that is an error rather than a
    // reason to pay gold.
    EXPECT_THROW_WITH(Put(160, {0, 0}), InvalidOperationException, "neither a component nor gold");
    AddDesign<FinalTrustCharacterComponentData>(161, "last keepsake", [](auto& last) {
        // The rank matches that of the dynamic entry, which lets 160 resolve to this keepsake.
        last.rank = 2;
    }).trustCharacter = &neighbour;
    EXPECT_EQ(Put(160, {0, 0})->ComponentDataId(), 161);
}

TEST_F(SpawnTest, AChestsLastItemTakesItsPlace) {
    const auto opened = Watch(MissionType::MergeOpenChest, Box);
    Put(Box, {5, 5});

    const ChestLogic::Opening opening = Open({5, 5});
    EXPECT_THAT(Ids(opening.randomedChestItems), ElementsAre(Coin, Pebble, Seed));
    // Placing starts at the end of the rolled list, so the order is reversed and the Coin, placed
    // last, gets the chest's own tile.
    EXPECT_THAT(Ids(opening.spawnedItems), ElementsAre(Seed, Pebble, Coin));
    EXPECT_TRUE(opening.chestRemoved);
    EXPECT_EQ(IdAt({5, 5}), Coin);
    EXPECT_EQ(items().size(), 3u);
    EXPECT_EQ(opened->CurrentValue, 1);
}

TEST_F(SpawnTest, AChestOnAFullBoardWaitsUntilItsOwnTileIsEnough) {
    const auto opened = Watch(MissionType::MergeOpenChest, Box);
    Put(Box, {5, 5});
    // The first opening has room only for the Seed. After 9,9 is cleared, two places are enough
    // for the other two items: that tile for the Pebble and the chest's own for the Coin.
    FillExcept({{0, 0}});
    EXPECT_FALSE(Open({5, 5}).chestRemoved);
    EXPECT_EQ(opened->CurrentValue, 0);

    items().erase(Tile({9, 9}));
    // The contents were rolled by the first opening and are not rolled again. The mission counts
    // only once the chest is gone.
    EXPECT_FALSE(Open({5, 5}).randomedChestItems);
    EXPECT_EQ(IdAt({9, 9}), Pebble);
    EXPECT_EQ(IdAt({5, 5}), Coin);
    EXPECT_EQ(opened->CurrentValue, 1);
}

TEST_F(SpawnTest, AChestKeepsALargeItemUntilItFitsAndDoesNotSqueezeIt) {
    // Setting the contents beforehand means that nothing is rolled on opening.
    Put(Box, {5, 5})->unspawnedItems = Designs({CottageFoundation});
    FillExcept({});
    EXPECT_FALSE(Open({5, 5}).chestRemoved);
    EXPECT_EQ(IdAt({5, 5}), Box);

    for (const Point point : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
        items().erase(Tile(point));
    }
    EXPECT_TRUE(Open({5, 5}).chestRemoved);
    // The foundation is the last item, yet it does not take the chest's tile, because its four
    // tiles would not fit there; 5,5 ends up empty.
    EXPECT_EQ(IdAt({5, 5}), 0);
    EXPECT_EQ(items().At(Tile({0, 0}))->gridTiles.size(), 4u);
}

TEST_F(SpawnTest, AChestWithNothingToGiveJustGoes) {
    Design<ChestData>(Box).spawnList = &AddSpawnList({{}});
    Put(Box, {5, 5});
    EXPECT_TRUE(Open({5, 5}).chestRemoved);
    EXPECT_TRUE(items().empty());
}

TEST_F(SpawnTest, ACollectableKeepsWhatTheStoreCannotHold) {
    const auto collected = Watch(MissionType::MergeCollectMaterial, TestResource::Iron);
    const auto earned = Watch(MissionType::EarnResource, TestResource::Iron);
    const auto pile = Put<GridCollectable>(IronPile, {0, 0});
    const auto collect = [&] {
        return GridCollectableLogic::CollectItem(pile, inventory(), items(), missions(), claim());
    };
    Give(TestResource::Iron, 1'000'000);
    EXPECT_FALSE(pile->CanCollect(inventory()));

    // Room for 3 takes 3 of the pile's 5. Both missions count what was really added, not the size
    // of the pile.
    inventory().RemoveResource(Amount(TestResource::Iron, 3));
    EXPECT_FALSE(collect().removed);
    EXPECT_EQ(pile->collectableResources.amount, 2);
    EXPECT_EQ(collected->CurrentValue, 3);
    EXPECT_EQ(earned->CurrentValue, 3);

    inventory().RemoveResource(Amount(TestResource::Iron, 3));
    // There is room for 3 again but only 2 are left, so 2 are added and the empty pile leaves the
    // board.
    EXPECT_EQ(collect().actualAmountAdded.amount, 2);
    EXPECT_TRUE(items().empty());
}

} // namespace
} // namespace Velmor
