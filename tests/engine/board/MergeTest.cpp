/*
 * Checks what dropping one item on another means and what it does to the board. Drop only asks for
 * the action, while Merge and MoveGridItemToTile carry it out and change the items. The tests
 * follow that path: choosing the action, gathering the chain, working out the yield, placing the
 * result, and pushing other items aside. The last ones cover a full board and the shovel.
 */
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/state/board/items/Foundation.h"
#include "tests/engine/board/BoardTest.h"

namespace Velmor {
namespace {

using namespace TestItem;
using testing::ElementsAre;
using namespace MergeGridLogic;

class MergeTest : public BoardTest {
protected:
    DraggedGridAction Drop(Point from, Point to) const {
        return GetDraggedGridAction(items().At(Tile(from)), Tile(to), items(), locked(), work());
    }
};

TEST_F(MergeTest, ADropMeansWhatLiesUnderIt) {
    const struct {
        int dragged, target, neighbour;
        GridAction action;
    } cases[] = {
        {Seed, Seed, Seed, GridAction::Merge},       {Seed, Seed, Pebble, GridAction::Move},
        {Flower, Flower, Flower, GridAction::Move},  {Crystal, Seed, Seed, GridAction::Merge},
        {Crystal, Flower, Flower, GridAction::Move}, {Seed, Seed, Crystal, GridAction::Move},
        {Hut, Hut, Hut, GridAction::Move},           {Helper, Hut, Seed, GridAction::ItemUseOtherItem},
        {Helper, Orchard, Seed, GridAction::Move},   {Seed, Boulder, Seed, GridAction::None},
        {Boulder, Seed, Seed, GridAction::None},     {Cottage, CottageFoundation, Seed, GridAction::None},
    };
    for (const auto& [dragged, target, neighbour, action] : cases) {
        // Drop leaves the items where they are, so each case has to clear the board of the one
        // before.
        items().clear();
        Put(dragged, {0, 0});
        Put(target, {5, 5});
        Put(neighbour, {4, 5});
        EXPECT_EQ(Drop({0, 0}, {5, 5}).action, action) << dragged << " on " << target;
        EXPECT_EQ(Drop({0, 0}, {0, 0}).action, GridAction::None);
    }
}

TEST_F(MergeTest, AChainCrossesNeitherLockedTilesNorTheDraggedItem) {
    PutRow(Seed, {0, 0}, 8);
    Lock({6, 0}, {6, 0});
    const auto xOf = [](const Ref<GridItem>& item) { return item->MainGridTile()->X(); };
    // The chain lists the dragged item first, then the target, then what spreads out from it. The
    // Seed at 0 could only be reached through the dragged one at 1, and the one at 7 lies behind
    // the lock at 6.
    EXPECT_THAT(Select(Drop({1, 0}, {3, 0}).mergeChainList, xOf), ElementsAre(1, 3, 2, 4, 5));
}

TEST_F(MergeTest, FivesGiveTwoAndThreesOne) {
    // Fives are taken first, then a three: 8 = 5 + 3 gives 2 + 1 = 3 items, and 9 gives the same 3
    // with one left over.
    const int newItems[] = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6};
    const int leftover[] = {0, 1, 2, 0, 1, 0, 1, 2, 0, 1, 0, 1, 2, 0, 1, 0};
    for (int size = 0; size <= 15; ++size) {
        EXPECT_EQ(GetSpawnAmount(size).newItems, newItems[size]) << size;
        EXPECT_EQ(GetSpawnAmount(size).leftover, leftover[size]) << size;
    }
}

TEST_F(MergeTest, TheItemLeftOverStaysAndIsNoCreation) {
    const auto created = Watch(MissionType::MergeCreateItemType, Seed);
    const auto merged = Watch(MissionType::MergeItem, Seed);
    const int64_t draggedId = Put(Seed, {0, 0})->Id;
    PutRow(Seed, {4, 5}, 3);

    ASSERT_TRUE(Merge({0, 0}, {5, 5}));
    EXPECT_EQ(IdAt({5, 5}), Sprout);
    // Four Seeds give one Sprout and one Seed over. The Seed that stays is the dragged one, with
    // its own Id, moved to 4,5.
    EXPECT_EQ(items().At(Tile({4, 5}))->Id, draggedId);
    EXPECT_EQ(items().size(), 2u);
    EXPECT_EQ(created->CurrentValue, 1);
    EXPECT_EQ(merged->CurrentValue, 1);
    EXPECT_TRUE(book().IsDiscoveredOrRedeemed(&Design(Sprout)));
}

TEST_F(MergeTest, FifteenMergeAtMostWithABonusForEachFive) {
    const auto bonus = Watch(MissionType::MergeBonus, Seed);
    PutRow(Seed, {0, 0}, 10);
    PutRow(Seed, {0, 1}, 10);

    Merge({0, 0}, {5, 0});
    // All 20 Seeds are connected, but only 15 are used: three fives give two Sprouts each, and 5
    // Seeds stay.
    EXPECT_EQ(CountOnBoard(Sprout), 6);
    EXPECT_EQ(CountOnBoard(Seed), 5);
    EXPECT_EQ(bonus->CurrentValue, 3);
}

TEST_F(MergeTest, ACrystalIsNeverTheItemLeftOver) {
    Put(Crystal, {0, 0});
    PutRow(Seed, {4, 5}, 3);
    Merge({0, 0}, {5, 5});
    // Four items leave one over, as before, but here a Seed stays although the Crystal was the one
    // dragged.
    EXPECT_THAT(Ids(ItemsOn(items())), ElementsAre(Sprout, Seed));
}

TEST_F(MergeTest, MissingRanksAreSkippedUpToTheFourth) {
    const Ref<GridItem> pebble = Put(Pebble, {0, 0});
    PutRow(Pebble, {4, 5}, 2);
    // A Pebble has rank 1, so the search covers ranks 2 to 5 and misses 6. The same Merge works
    // further down because the failed one left the Pebbles in place.
    Design(Rock).rank = 6;
    EXPECT_THROW_WITH(Merge({0, 0}, {5, 5}), ArgumentNullException,
                      "does not have a next rank - tried to find: stone ranks: 2-5");

    Design(Rock).rank = 5;
    Merge({0, 0}, {5, 5});
    EXPECT_EQ(IdAt({5, 5}), Rock);
}

TEST_F(MergeTest, AResultWithoutRoomIsRefusedBeforeAnythingChanges) {
    Design(CottageFoundation).rank = 2;
    Design(Hut).rank = 0;
    PutRow(Plank, {0, 0}, 3);
    // On the full board the merged Planks free only three tiles in a row, while the foundation
    // needs two by two. Clearing 1,1 and 2,1 completes the square with 1,0 and 2,0.
    FillExcept({});
    const std::string before = JsonOf(save);

    EXPECT_FALSE(Merge({0, 0}, {1, 0}));
    EXPECT_EQ(JsonOf(save), before);

    items().erase(Tile({1, 1}));
    items().erase(Tile({2, 1}));
    EXPECT_TRUE(Merge({0, 0}, {1, 0}));
    EXPECT_EQ(IdAt({2, 1}), CottageFoundation);
}

TEST_F(MergeTest, AMoveSaysWhyItIsRefused) {
    const Ref<GridItem> foundation = Put(CottageFoundation, {0, 0});
    const Ref<GridItem> boulder = Put(Boulder, {5, 5});
    Lock({9, 9}, {9, 9});
    const auto reason = [&](const Ref<GridItem>& item, Point to) {
        return CanMoveGridItemToTile(item, Tile(to), items(), locked()).moveBlockedReason;
    };

    // The target overlaps the foundation's own tiles, which do not count as an obstacle.
    EXPECT_EQ(reason(foundation, {1, 1}), MoveBlockedReason::None);
    EXPECT_EQ(reason(foundation, {9, 0}), MoveBlockedReason::OutOfBounds);
    EXPECT_EQ(reason(foundation, {50, 0}), MoveBlockedReason::OutOfBounds);
    // The foundation would cover both the locked 9,9 and the missing 10,8 here; the lock is the
    // reason reported.
    EXPECT_EQ(reason(foundation, {9, 8}), MoveBlockedReason::BlockedArea);
    EXPECT_EQ(reason(foundation, {4, 4}), MoveBlockedReason::DisplacedItemNotMoveable);
    EXPECT_EQ(reason(boulder, {3, 3}), MoveBlockedReason::MovedItemNotMoveable);
    EXPECT_FALSE(MoveGridItemToTile(foundation, Tile({9, 0}), items(), locked()));
    EXPECT_EQ(IdAt({1, 1}), CottageFoundation);
}

TEST_F(MergeTest, AMovePushesAsideWhatIsInTheWay) {
    const Ref<GridItem> foundation = Put(CottageFoundation, {0, 0});
    Put(Seed, {5, 5});
    Put(Pebble, {6, 6});

    EXPECT_EQ(MoveGridItemToTile(foundation, Tile({5, 5}), items(), locked()).displacedItems.size(), 2u);
    EXPECT_EQ(IdAt({4, 5}), Seed);
    EXPECT_EQ(IdAt({7, 6}), Pebble);
    // Items are counted by the tiles they cover: four for the foundation and one for each of the
    // two pushed aside.
    EXPECT_EQ(items().size(), 6u);
}

TEST_F(MergeTest, AnItemPushedOffAFullIslandTakesTheTileThatWasLeft) {
    AddTiles({20, 20}, {20, 20});
    Put(Pebble, {20, 20});
    MoveGridItemToTile(Put(Seed, {0, 0}), Tile({20, 20}), items(), locked());
    EXPECT_EQ(IdAt({0, 0}), Pebble);
}

TEST_F(MergeTest, ABoardIsFullWithoutAnOpenEmptyTile) {
    FillExcept({{3, 3}});
    EXPECT_FALSE(IsGridFull(locked(), items()));
    Lock({3, 3}, {3, 3});
    EXPECT_TRUE(IsGridFull(locked(), items()));
    // Tiles passed in the last argument count as free even when something stands on them.
    EXPECT_FALSE(IsGridFull(locked(), items(), {Tile({0, 0})}));
}

TEST_F(MergeTest, TheShovelTakesOnlyCheapOpenItems) {
    for (const int id : {Boulder, Box, Quarry, Hut, Plank, Manor, CottageFoundation, HerbPile}) {
        EXPECT_FALSE(CanRemoveWithShovel(Put(id, {5, 5}))) << id;
    }
    const Ref<GridItem> bush = Put(Bush, {0, 0});
    const auto dig = [&] { return RemoveItemWithShovel(bush, items(), locked(), {}, {}); };
    EXPECT_TRUE(CanRemoveWithShovel(bush));

    Lock({0, 0}, {0, 0});
    EXPECT_FALSE(dig());
    locked().clear();
    EXPECT_TRUE(dig());
    // The bush is already off the board, so holding on to the item does not allow a second
    // removal.
    EXPECT_FALSE(dig());
}

} // namespace
} // namespace Velmor
