/*
 * Checks which empty tile the board's searches put first. Closest runs the plain search from a
 * tile, and PlaceForSeed runs the one that prefers room near related items; both read only the
 * front of the result.
 */
#include "engine/logic/board/FreeTileSearch.h"
#include "tests/engine/board/BoardTest.h"

namespace Velmor {
namespace {

using namespace TestItem;
using testing::ElementsAre;
using namespace MergeGridLogic;

constexpr Point Nowhere{-1, -1};

class FreeTileSearchTest : public BoardTest {
protected:
    Point Closest(Point from, bool stopAtLocked, const std::vector<Point>& footprint = {}) const {
        const auto tiles = GetClosestEmptyTiles(Tile(from), locked(), items(), footprint, stopAtLocked);
        return tiles ? tiles->front()->position : Nowhere;
    }

    Point PlaceForSeed(int searchArea = 60, int biasDistance = 2) const {
        return GetClosestEmptyTilesBiased(&Design(Seed), Tile({0, 0}), items(), locked(), searchArea, biasDistance,
                                          missions())
            .value()
            .front()
            ->position;
    }
};

TEST_F(FreeTileSearchTest, NeighboursAreTriedLeftUpRightDown) {
    // Each hit is filled with a Seed, so the same search has to move on; with all four neighbours
    // taken it reaches 3,5.
    for (const Point expected : {Point(5, 5), Point(4, 5), Point(5, 4), Point(6, 5), Point(5, 6), Point(3, 5)}) {
        EXPECT_EQ(Closest({5, 5}, false), expected);
        Put(Seed, expected);
    }
}

TEST_F(FreeTileSearchTest, CrossesWaterAlwaysAndLockedTilesOnlyIfAllowed) {
    FillExcept({});
    AddTiles({10, 0}, {11, 0}, true);
    EXPECT_EQ(Closest({0, 0}, false), Nowhere);

    AddTiles({12, 0}, {12, 0});
    EXPECT_EQ(Closest({0, 0}, true), Point(12, 0));
    // This lock spans the whole height of column 5, so 12,0 can only be reached through locked
    // tiles.
    Lock({5, 0}, {5, 9});
    EXPECT_EQ(Closest({0, 0}, false), Point(12, 0));
    EXPECT_EQ(Closest({0, 0}, true), Nowhere);
    EXPECT_EQ(Closest({5, 0}, true), Nowhere);
}

TEST_F(FreeTileSearchTest, AFootprintNeedsOpenEmptyLand) {
    // From 9,0 the second cell would be off the board and 6,0 would cover the locked 7,0, so 2,0
    // with 3,0 is the first fit.
    FillExcept({{9, 0}, {6, 0}, {7, 0}, {2, 0}, {3, 0}});
    Lock({7, 0}, {7, 0});
    EXPECT_EQ(Closest({9, 0}, false, {{0, 0}, {1, 0}}), Point(2, 0));
}

TEST_F(FreeTileSearchTest, ANewItemGoesToItsEqualsThenToItsChainThenToTheSpawner) {
    Put(Box, {0, 0});
    EXPECT_EQ(PlaceForSeed(), Point(1, 0));
    Put(Flower, {3, 3});
    EXPECT_EQ(PlaceForSeed(), Point(2, 3));
    Put(Seed, {8, 8});
    EXPECT_EQ(PlaceForSeed(), Point(7, 8));
    EXPECT_EQ(PlaceForSeed(16), Point(2, 3));
    EXPECT_THAT(GetGridTilesWithMergeChainType(&Design(Seed), Tile({0, 0}), items(), locked(), 60),
                ElementsAre(Tile({3, 3}), Tile({8, 8})));
}

TEST_F(FreeTileSearchTest, RoomTwoStepsFromTheChainCountsButNotThree) {
    Put(Seed, {8, 8});
    // 8,6 lies two steps from the Seed and 5,8 three, so once 8,6 is filled the item falls back to
    // the spawner's neighbour 1,0.
    FillExcept({{1, 0}, {8, 6}, {5, 8}});
    EXPECT_EQ(PlaceForSeed(), Point(8, 6));
    EXPECT_EQ(PlaceForSeed(60, 0), Point(1, 0));
    Put(Boulder, {8, 6});
    EXPECT_EQ(PlaceForSeed(), Point(1, 0));
}

} // namespace
} // namespace Velmor
