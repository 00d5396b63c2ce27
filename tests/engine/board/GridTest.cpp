/*
 * Checks how points, tiles and items are written to and read from JSON, and the basic rules of the
 * board they live on. The early tests deal with points and tile lookup, the later ones with items:
 * how their kind survives a round trip, which event announces them, and what makes them mergeable.
 * The board starts with 100 land tiles, from 0,0 to 9,9.
 */
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/Scrapyard.h"
#include "tests/engine/board/BoardTest.h"

namespace Velmor {
namespace {

using namespace TestItem;
using testing::ElementsAre;
using GridTest = BoardTest;

TEST(PointTest, IsStoredAsText) {
    // Parsing trims spaces and ignores everything after the second number. A missing number and an
    // unreadable one throw different exceptions.
    EXPECT_EQ(Point::Parse(" -1, 2 ,9"), Point(-1, 2));
    EXPECT_THROW(Point::Parse("3"), IndexOutOfRangeException);
    EXPECT_THROW(Point::Parse("3,x"), FormatException);

    EXPECT_EQ(ToJson(std::vector<Point>{{1, 2}, {7, -3}}), R"("1,2;7,-3")");
    EXPECT_TRUE(FromJson<std::vector<Point>>(R"("")").empty());
    EXPECT_THROW(FromJson<std::vector<Point>>(R"("1,2;")"), JsonException);
    // A point can be the key of a JSON object because it is stored as a single string.
    EXPECT_EQ((FromJson<OrderedMap<Point, int>>(R"({"1,2":5,"2,1":6})").At({2, 1})), 6);
}

TEST(PointTest, DividesTowardZeroAndMeasuresSquared) {
    // Flooring would give -4 for -7 / 2; cutting off the fraction gives -3.
    EXPECT_EQ(Point(-7, 5) / 2, Point(-3, 2));
    // 3 * 3 + 4 * 4 = 25, with no root taken, so a limit compared with this distance has to be
    // squared as well.
    EXPECT_EQ(Point::Distance({0, 0}, {3, 4}), 25);
}

TEST_F(GridTest, WaterIsOnlyEverANeighbour) {
    AddTiles({10, 0}, {10, 0}, true);
    const auto neighbours = [](bool water) {
        return Select(Tile({9, 0})->GetAdjacentTiles(water), &GridTile::position);
    };

    // The water tile exists, which makes 101 instances, but a lookup by position returns nothing
    // for it. A footprint that touches it is refused as a whole.
    EXPECT_FALSE(Tile({10, 0}));
    EXPECT_THAT(neighbours(false), ElementsAre(Point(8, 0), Point(9, 1)));
    EXPECT_THAT(neighbours(true), ElementsAre(Point(8, 0), Point(10, 0), Point(9, 1)));
    EXPECT_FALSE(Tile({9, 0})->TryGetMultiTilesByOffset({{0, 0}, {1, 0}}));
    EXPECT_EQ(GridTile::InstancesIncludeHidden().size(), 101u);
}

TEST_F(GridTest, TheRingSearchGoesRoundFromTheLeftCorner) {
    std::vector<Point> found;
    // The search skips tiles in the set it is given, so adding each hit makes the next call return
    // the following tile. The loop ends after 13 tiles, which are all those within two steps of
    // 5,5: one, then four, then eight.
    while (const auto tile = GridTile::TryFindCloseTile({5, 5}, 2, &locked())) {
        found.push_back(tile->position);
        locked().insert(tile);
    }
    EXPECT_EQ(ToJson(found), R"("5,5;5,4;6,5;5,6;4,5;4,4;5,3;6,4;7,5;6,6;5,7;4,6;3,5")");
}

TEST_F(GridTest, AMissingTileReadsAsNoneButNotInAuthoredContent) {
    // The unknown position keeps its place in the list as a null entry, so code that walks a
    // loaded list has to expect nulls.
    EXPECT_THAT(FromJson<GridTileList>(R"("1,2;50,50")"), ElementsAre(Tile({1, 2}), nullptr));
    EXPECT_THROW_WITH(FromJson<GridTileSet>(R"(["50,50"])", {.authored = true}), JsonException,
                      "no land tile at 50,50");
}

TEST_F(GridTest, ItemsAreWrittenWithTheirKind) {
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultSettings();
    EXPECT_EQ(ToJson(GridItemList{Put(Seed, {1, 2})}, settings), R"([{"Id":1,"gridTiles":"1,2","componentData":101}])");

    const GridItemList kinds{Put(Box, {0, 0}),
                             Put(Orchard, {1, 0}),
                             Put(Hut, {2, 0}),
                             Put(Manor, {4, 4}),
                             Put(CottageFoundation, {6, 6}),
                             Put(Quarry, {3, 0}),
                             Put(Bush, {4, 0}),
                             Put(Helper, {5, 0}),
                             Put(HerbPile, {6, 0}),
                             Put(Crystal, {7, 0}),
                             Put(Plank, {8, 0})};
    const std::string json = ToJson(kinds, settings);
    // The plain Seed above is written without a type name, while these kinds carry theirs.
    // Writing, reading and writing again must give the same text, so no kind may lose its type or
    // its own fields on the way.
    for (const char* name : {"\"Chest, Kettlewick", "\"ProductionFarm, Kettlewick", "Engine.State.MergeMap.House, "}) {
        EXPECT_THAT(json, testing::HasSubstr(name));
    }
    EXPECT_EQ(ToJson(FromJson<GridItemList>(json, settings), settings), json);
}

TEST_F(GridTest, AnItemThatCannotWorkFailsToLoad) {
    const auto read = [](std::string_view json) {
        return FromJson<GridItemList>(json, JsonDefaultSettings::GetDefaultSettings());
    };
    EXPECT_THROW_WITH(read(R"([{"gridTiles":"50,50","componentData":101}])"), JsonException, "does not have");
    EXPECT_THROW_WITH(read(R"([{"gridTiles":"1,1"}])"), JsonException, "no design");
    // 101 is the design of a Seed, so a Chest cannot be built from it.
    EXPECT_THROW_WITH(read(R"([{"$type":"Chest, KettlewickEngine","gridTiles":"1,1","componentData":101}])"),
                      JsonException, "ChestData");
    // A design that this build lacks may be of any kind: the item is kept as it was, and shown nowhere.
    EXPECT_EQ(read(R"([{"gridTiles":"1,1","componentData":999}])").at(0)->componentData->Name, "NOTFOUND");
    EXPECT_FALSE(
        read(R"([{"$type":"Chest, KettlewickEngine","gridTiles":"1,1","componentData":999}])").at(0)->HasKnownDesign());
}

TEST_F(GridTest, EachDesignAnnouncesOnlyItsOwnKind) {
    std::vector<std::string> heard;
    GridItemData::GridItemCreatedEvent.Add(&listener,
                                           [&](auto, auto, bool isNew) { heard.push_back(isNew ? "new" : "loaded"); });
    ProductionFarmData::ProductionFarmCreatedEvent.Add(
        &listener, [&](auto farm, auto, bool) { heard.push_back(farm->unspawnedItems ? "rolled farm" : "farm"); });
    MansionData::MansionCreatedEvent.Add(&listener, [&](auto mansion, auto, bool) {
        heard.push_back(mansion->unspawnedItems ? "rolled mansion" : "mansion");
    });

    GridItem::CallEventInitializeExisting(Put(Seed, {0, 0}));
    Put(Orchard, {1, 0});
    EXPECT_THAT(Ids(Put(Manor, {4, 4})->unspawnedItems), ElementsAre(Seed));
    // Put announces the Seed as new before the explicit call announces it as loaded. The Orchard
    // and the Manor do not reach the general event. The farm already has its rolled items when its
    // event fires, whereas the Manor gets its Seed only afterwards, so a listener must not count
    // on finding items there.
    EXPECT_THAT(heard, ElementsAre("new", "loaded", "rolled farm", "mansion"));
}

TEST_F(GridTest, AChainIsKnownByItsLowestMergeableItem) {
    Design(Seed).mergable = false;
    EXPECT_EQ(GridItemData::GetGridItemDataMinRank("plant", true)->Id, Sprout);
    EXPECT_EQ(GridItemData::GetGridItemDataMinRank("plant", false)->Id, Seed);
    Design(Sprout).mergable = Design(Flower).mergable = false;
    // With no mergeable item left in the chain, the lowest item of any sort is returned instead.
    EXPECT_EQ(GridItemData::GetGridItemDataMinRank("plant", true)->Id, Seed);
    EXPECT_FALSE(GridItemData::GetGridItemDataMinRank("none", true));
    EXPECT_THROW(GridItemData::GetGridItemDataMaxRank("none"), InvalidOperationException);
}

TEST_F(GridTest, AnItemThatHasBeenTouchedNoLongerMerges) {
    const GridItemList touched{Put(Box, {0, 0}),  Put(HerbPile, {1, 0}), Put(Quarry, {2, 0}),
                               Put(Bush, {3, 0}), Put(Orchard, {4, 0}),  PutBuilt(Hut, {5, 0})};
    EXPECT_TRUE(All(touched, &GridItem::Mergable));

    // Even an empty list is enough to stop the Box from merging.
    touched[0]->unspawnedItems.emplace();
    // A HerbPile starts with 5, so 4 means that part of it has been collected.
    Cast<GridCollectable>(touched[1])->collectableResources.amount = 4;
    Cast<Scrapyard>(touched[2])->harvestStep = 2;
    touched[3]->unspawnedItems = Designs({Seed});
    Cast<ProductionFarm>(touched[4])->harvestStep = 2;
    Cast<House>(touched[5])->buildCompletionTime = Start.AddSeconds(1);
    EXPECT_THAT(Ids(Where(touched, &GridItem::Mergable)), ElementsAre());
}

} // namespace
} // namespace Velmor
