/*
 * Checks the three things that can close a tile: the list of blocked tiles, a locked area and a
 * cloud. Opening one of them can show items in the discovery book, place starter items, advance
 * missions and offer further areas. Tests set the board up through Lock, Cover and Put, in an
 * order that matters because they later address records by index. Lifting a cloud runs on a copy
 * of the save as the server and then on the save as the client, and both must end up equal.
 */
#include "core/serial/Serializer.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/board/grid/GridData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/missions/ActiveMission.h"
#include "tests/engine/areas/AreasTest.h"

namespace Velmor {
namespace {

using namespace LockedTileLogic;
using namespace TestItem;
using testing::ElementsAre;

class LockedTileLogicTest : public AreasTest {
protected:
    // The record points to the design that is returned, so a test can go on editing the area after
    // this call. The record starts out as not accessible.
    LockedArea& Lock(int id, GridTileSet tiles) {
        LockedArea& area = AddDesign<LockedArea>(id, Format("area{0}", id));
        area.gridTiles = std::move(tiles);
        grid().lockedAreas.push_back(MakeRef<LockedAreaRecord>(false, &area));
        return area;
    }
    // Lift takes the first record, so the cloud to be lifted must be covered first.
    CloudArea& Cover(int id, GridTileSet tiles) {
        CloudArea& cloud = AddDesign<CloudArea>(id, Format("cloud{0}", id));
        cloud.gridTiles = std::move(tiles);
        grid().cloudAreas.push_back(MakeRef<CloudAreaRecord>(false, &cloud));
        return cloud;
    }

    /// Lifts the first cloud on both sides.
    UnlockedResponseWrapper Lift() {
        const Ref<PlayerSave> server = CopyOf(save);
        GridSaveData& board = *server->gridSaveData;
        const LiftedCloud lifted = UnlockCloudAreaServer(
            board.cloudAreas.at(0), board.blockedTiles, board.cloudAreas, board.lockedAreas, board.gridTileItems,
            *server->missionSaveData->MissionContainer, ClaimMissionRewardParameters(*server), *board.discoveryBook);
        // The client places copies of the items that the server spawned, so that the two boards
        // share none of them.
        const UnlockedResponseWrapper unlocked = UnlockCloudAreaClient(
            DeepCopy(lifted.spawnedGridItems), grid().cloudAreas.at(0), grid().blockedTiles, grid().cloudAreas,
            grid().lockedAreas, grid().gridTileItems, missions(), claim(), *grid().discoveryBook);
        EXPECT_EQ(JsonOf(save), JsonOf(server));
        return unlocked;
    }
};

TEST_F(LockedTileLogicTest, EachOfTheThreeClosesATile) {
    grid().blockedTiles.insert(Tile(0, 0));
    Lock(1, {Tile(1, 0), Tile(2, 0)});
    Cover(1, {Tile(2, 0), Tile(3, 0)});
    // Accessible means that the area is on offer. Its tiles stay closed until it is unlocked.
    grid().lockedAreas[0]->isAccessible = true;
    // Tile 0 is blocked, 1 is in the area, 2 in both area and cloud, 3 in the cloud, and 4 is
    // free. Tile 2 must still be listed once below.
    for (int x = 0; x <= 4; ++x) {
        EXPECT_EQ(IsLocked(Tile(x, 0), grid().blockedTiles, grid().lockedAreas, grid().cloudAreas), x < 4);
    }
    EXPECT_THAT(CalculateLockedGridTiles(grid().blockedTiles, grid().lockedAreas, grid().cloudAreas),
                ElementsAre(Tile(0, 0), Tile(1, 0), Tile(2, 0), Tile(3, 0)));
    // One blocked tile is enough to block the whole list.
    EXPECT_TRUE(IsBlocked(GridTileList{Tile(4, 0), Tile(0, 0)}, grid().blockedTiles));
}

TEST_F(LockedTileLogicTest, ABlockedRegionOpensUpToTheNextObstacle) {
    // The opening spreads from (0, 1) through neighbouring blocked tiles. The Boulder's own tile
    // opens but the spread ends there, so (3, 0) behind it stays blocked, and (5, 5) touches
    // nothing that opens. The Seed is now visible and enters the book, unlike the Rock.
    grid().blockedTiles = {Tile(0, 0), Tile(1, 0), Tile(2, 0), Tile(3, 0), Tile(1, 1), Tile(1, 2), Tile(5, 5)};
    Put(Boulder, 2, 0);
    Put(Rock, 3, 0);
    Put(Seed, 1, 1);
    EXPECT_THAT(UpdateBlockedList(Tile(0, 1), grid().blockedTiles, grid().gridTileItems, *grid().discoveryBook),
                ElementsAre(Tile(0, 0), Tile(1, 0), Tile(2, 0), Tile(1, 1), Tile(1, 2)));
    EXPECT_THAT(grid().blockedTiles, ElementsAre(Tile(3, 0), Tile(5, 5)));
    EXPECT_TRUE(InBook(Seed));
    EXPECT_FALSE(InBook(Rock));
}

TEST_F(LockedTileLogicTest, AnOpenedAreaOffersTheNextAndShowsWhatIsNotBlocked) {
    // No area has the id 77, and such an id is passed over. Area 3 is offered, while area 2 isn't
    // named and stays as it was.
    Lock(1, {Tile(0, 0), Tile(1, 0), Tile(2, 0)}).m_areaIdsToUnlock = {77, 3};
    Lock(2, {Tile(5, 5)});
    Lock(3, {Tile(6, 6)});
    // The Rock's tile is a starter blocked tile, so it counts among the three unlocked tiles, but
    // its item stays out of the book.
    Edit(GridData::instance).starterBlockedTiles = {Tile(1, 0)};
    Put(Seed, 0, 0);
    Put(Rock, 1, 0);
    const auto mission = Watch(MissionType::MergeUnlockArea, 1, 1);

    const UnlockedResponseWrapper unlocked = UnlockLockedArea(
        grid().lockedAreas[0], grid().lockedAreas, grid().gridTileItems, missions(), claim(), *grid().discoveryBook);
    EXPECT_EQ(unlocked.unlockedTiles->size(), 3u);
    // The opened area has left the list, so index 1 is now area 3.
    EXPECT_THAT(unlocked.unlockedLockedAreas, ElementsAre(grid().lockedAreas.at(1)));
    EXPECT_THAT(Select(grid().lockedAreas, &LockedAreaRecord::isAccessible), ElementsAre(false, true));
    EXPECT_TRUE(InBook(Seed));
    EXPECT_FALSE(InBook(Rock));
    EXPECT_TRUE(missions().IsMissionCompleted(mission->Description()));
}

TEST_F(LockedTileLogicTest, ALiftedCloudLeavesItsStarterItemsAndOffersWhatFollows) {
    CloudArea& cloud = Cover(1, {Tile(0, 0), Tile(1, 0), Tile(2, 0)});
    cloud.m_cloudAreaIdToUnlock = 2;
    cloud.m_lockedAreaIdsToUnlock = {1, 2};
    Cover(2, {Tile(9, 9)});
    Lock(1, {Tile(1, 0)});
    Lock(2, {Tile(5, 5)}).unlockedByCloud = true;
    // The starter items at (0, 0) and (1, 0) are placed. The one at (2, 0) gives way to the Coin
    // already there, and (9, 9) belongs to the other cloud.
    Edit(GridData::instance).starterGridItems = {{{0, 0}, Seed}, {{1, 0}, Rock}, {{2, 0}, Seed}, {{9, 9}, Seed}};
    Put(Coin, 2, 0);

    const UnlockedResponseWrapper unlocked = Lift();
    EXPECT_THAT((std::array{IdAt(0, 0), IdAt(1, 0), IdAt(2, 0), IdAt(9, 9)}), ElementsAre(Seed, Rock, Coin, 0));
    EXPECT_TRUE(InBook(Seed));
    EXPECT_FALSE(InBook(Rock)) << "its area is still locked";
    // Both named areas are reported, but just area 2, which has unlockedByCloud set, becomes
    // accessible.
    EXPECT_THAT(Select(unlocked.unlockedLockedAreas, &LockedAreaRecord::isAccessible), ElementsAre(false, true));
    // The clouds reported as offered are exactly those that the save still lists.
    EXPECT_EQ(unlocked.unlockedCloudAreas, grid().cloudAreas);
    EXPECT_TRUE(grid().cloudAreas.at(0)->isAccessible);
}

TEST_F(LockedTileLogicTest, ALargeStarterItemNeedsAllOfItsTilesFree) {
    Cover(1, {Tile(2, 2), Tile(6, 6)});
    Edit(GridData::instance).starterGridItems = {{{2, 2}, CottageFoundation}, {{6, 6}, CottageFoundation}};
    // This is the last tile that the item would cover when placed at (2, 2). The Coin on it keeps
    // the whole item away, while the one at (6, 6) is placed although the cloud covers just one of
    // its tiles.
    const Point corner = Point(2, 2) + Design(CottageFoundation)->GetDefaultPositionOffset().back();
    Put(Coin, corner.x, corner.y);
    Lift();
    EXPECT_THAT((std::array{IdAt(2, 2), IdAt(corner.x, corner.y), IdAt(6, 6)}),
                ElementsAre(0, Coin, CottageFoundation));
}

TEST_F(LockedTileLogicTest, AMissionThatTheLiftUnlocksDoesNotCountTheCloudsItems) {
    Cover(1, {Tile(0, 0)});
    Edit(GridData::instance).starterGridItems = {{{0, 0}, Seed}};
    const auto running = Watch(MissionType::MergeCreateItem, Seed);
    const int liftId = Watch(MissionType::MergeLiftClouds, 1, 1)->MissionDescriptionId;
    // This mission starts when the lift mission is completed, which happens within the same lift
    // that creates the Seed. The Seed must be counted before that: the running mission gets 1, and
    // this one starts at 0 of 5.
    AddDesign<MissionDescription>(50, "seeds", [&](MissionDescription& next) {
        next.MissionUnlockRequirementIds = {liftId};
        next.MissionType = MissionType::MergeCreateItem;
        next.TargetSpecifier = Seed;
        next.TargetValue = 5;
    });
    Lift();
    EXPECT_EQ(running->CurrentValue, 1);
    EXPECT_EQ(missions()[50]->CurrentValue, 0);
}

TEST_F(LockedTileLogicTest, DirectPlacementNumbersTheItemsAndReplacesWhatStood) {
    Cover(1, {Tile(0, 0), Tile(1, 0)});
    Edit(GridData::instance).starterGridItems = {{{1, 0}, Seed}, {{5, 5}, Seed}, {{0, 0}, Rock}};
    Put(Coin, 0, 0);
    // Unlike a lift, this replaces the Coin and leaves the discovery book alone. The entry at (5,
    // 5) is outside the cloud. The Rock is last in the starter list and gets the Id 2, although
    // its tile is the cloud's first.
    InstantiateGridItemsOnClient(*save, *grid().cloudAreas[0]);
    EXPECT_EQ(IdAt(0, 0), Rock);
    EXPECT_EQ(grid().gridTileItems.At(Tile(0, 0))->Id, 2);
    EXPECT_FALSE(InBook(Seed));
}

} // namespace
} // namespace Velmor
