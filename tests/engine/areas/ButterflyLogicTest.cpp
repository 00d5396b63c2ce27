/*
 * Runs the butterfly rules against a save whose clock stands at Start: when a flight may spawn,
 * what it carries, how a caught one hands over its item, and how the ad butterfly is offered and
 * paid. The fixture opens one spawn list and keeps another shut behind a mission, so the outcome
 * of a spawn is known in advance. Catching runs the server variant on a copy first, because the
 * client variant needs the items of its answer, and then the two saves are compared as JSON.
 */
#include <set>

#include "core/serial/Serializer.h"
#include "engine/data/board/features/ButterflyData.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/logic/areas/ButterflyLogic.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "engine/state/missions/ActiveMission.h"
#include "tests/engine/areas/AreasTest.h"

namespace Velmor {
namespace {

using namespace ButterflyLogic;
using namespace TestItem;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

class ButterflyLogicTest : public AreasTest {
protected:
    // The Rock list waits for a mission that no test completes, so a flight comes from the Seed
    // list at index 1.
    ButterflyLogicTest() {
        settings.butterflySpawnLists = {List(Rock, 1, Locked()), List(Seed, 3)};
        settings.adButterflyCooldownHours = 2;
        settings.adButterflyRewardAmount = 3;
    }

    // The spawn list has a single certain entry, which leaves nothing to chance in what is drawn.
    // Without a mission the list is open from the start.
    static ButterflySpawnList List(int itemId, int amount, Ptr<const MissionDescription> opensWith = nullptr) {
        return {.cloudAreaMission = opensWith, .spawnList = &AddSpawnList({{Always(itemId, amount)}})};
    }
    Ptr<const MissionDescription> Locked() { return Watch(MissionType::MergeLiftClouds)->Description(); }

    ButterfliesState& state() const { return *grid().butterflies; }
    const InvestmentBuildingState& lighthouse() const {
        return *alliance().GetInvestmentState(InvestmentBuildingType::Lighthouse);
    }
    void Spawn() const { SpawnButterfliesServer(state(), *save->dailyLiveOpsSaveData, lighthouse(), missions()); }

    // A buff lasts 60 minutes from since, so one begun a minute ago is active and one begun two
    // hours ago is over.
    void AddBuff(int id, int extra, float reduction, DateTime since) const {
        DailyBuffData& design = AddDesign<DailyBuffData>(id, Format("buff{0}", id));
        design.durationInMinutes = 60;
        design.buffTypeData.ExtraButterflyAmount = extra;
        design.buffTypeData.FastButterflyPercentageCooldown = reduction;
        const auto buff = MakeRef<DailyBuffState>();
        buff->dailyBuffLiveData = MakeRef<DailyBuffLiveData>(0, &design);
        buff->activationTime = since;
        save->dailyLiveOpsSaveData->dailyLiveOpsState->dailyBuffStates.push_back(buff);
    }

    /// Catches the butterfly on both sides, and tells whether its item found room.
    bool Catch(int id, const GridTileSet& locked) {
        // The copy must be taken before either side runs, so that both start from the same state.
        const Ref<PlayerSave> server = CopyOf(save);
        GridSaveData& board = *server->gridSaveData;
        const SpawnLogic::SpawnedItems answer = ClaimButterflyItemServer(
            id, *board.butterflies, Tile(4, 4), board.gridTileItems, locked, *server->missionSaveData->MissionContainer,
            ClaimMissionRewardParameters(*server), *board.discoveryBook);
        // The client gets copies of the items, or the two saves would share objects and a change
        // on one side would show on the other. What it returns is the item that found no room, so
        // an empty result means success.
        const auto left = ClaimButterflyItemClient(id, state(), {-5, 40}, DeepCopy(answer.spawnedItems),
                                                   grid().gridTileItems, missions(), claim(), *grid().discoveryBook);
        EXPECT_EQ(JsonOf(save), JsonOf(server));
        return !left;
    }

    // A member initializer runs before the constructor's body, which is why the constructor can
    // already fill the settings although they are declared last.
    ButterflyData& settings = Edit(ButterflyData::instance);
};

TEST_F(ButterflyLogicTest, TheServerAllowsFifteenSecondsEarly) {
    // The server's limit is inclusive: 15 seconds early passes, 16 does not. The client needs the
    // time to be past, so 0 seconds left is still too soon.
    const std::tuple<int, bool, bool> cases[] = {
        {16, false, false}, {15, false, true}, {0, false, true}, {-1, true, true}};
    for (const auto& [secondsLeft, client, server] : cases) {
        state().nextSpawn = Start.AddSeconds(secondsLeft);
        EXPECT_EQ(CanSpawnButterflies(state(), lighthouse(), missions()), client) << secondsLeft;
        EXPECT_EQ(CanSpawnButterfliesServer(state(), lighthouse(), missions()), server) << secondsLeft;
    }
    // This removes the one open list. The time has come by now, but with just the locked list left
    // there is nothing to spawn, and forcing it throws.
    settings.butterflySpawnLists.pop_back();
    EXPECT_FALSE(CanSpawnButterfliesServer(state(), lighthouse(), missions()));
    EXPECT_THROW(Spawn(), InvalidOperationException);
}

TEST_F(ButterflyLogicTest, AFlightIsNumberedPastTheExpiredAndCarriesOneItemEach) {
    // Number 7 expires exactly at Start and is removed, while 4 has a second left. The next number
    // still counts from 7, giving 8; counting from the survivors would give 5.
    state().butterflies = {MakeRef<Butterfly>(7, 0, std::vector<GridItemReward>(), Start),
                           MakeRef<Butterfly>(4, 0, std::vector<GridItemReward>(), Start.AddSeconds(1))};
    Spawn();
    EXPECT_EQ(state().butterflies.at(0)->ButterflyId, 4);
    const Butterfly& first = *state().butterflies.at(1);
    EXPECT_EQ(first.ButterflyId, 8);
    EXPECT_EQ(first.spawnListIndex, 1);
    EXPECT_EQ(first.expirationTime, Start.AddMinutes(10));
    ASSERT_EQ(first.gridItems.size(), 1u);
    EXPECT_EQ(first.gridItems[0].gridItem, Design(Seed));
    // The list's amount of 3 is not put on one butterfly.
    EXPECT_EQ(first.gridItems[0].amount, 1);
    EXPECT_EQ(state().lastAdButterflySpawn, TimeWrapper::MinValue) << "no ad list is open";
}

TEST_F(ButterflyLogicTest, ActiveBuffsAddButterfliesAndShortenTheWait) {
    AddBuff(1, 1, 0.25f, Start.AddMinutes(-1));
    AddBuff(2, 2, 0.25f, Start.AddMinutes(-1));
    // This one has ended. Counting it would add 9 butterflies.
    AddBuff(3, 9, 0.25f, Start.AddHours(-2));
    std::set<int> counts;
    // The list gives 3, and one active buff adds 1 or 2, so the counts are 4 and 5; a 6 would mean
    // that the extras were summed. The addition varies between spawns, and 30 rounds give both
    // values ample chance to appear.
    for (int i = 0; i < 30; ++i) {
        state().butterflies.clear();
        Spawn();
        counts.insert(CountOf(state().butterflies));
        EXPECT_THAT(state().nextSpawn, AllOf(Ge(Start.AddMinutes(5)), Le(Start.AddMinutes(10))));
    }
    EXPECT_THAT(counts, ElementsAre(4, 5));
}

TEST_F(ButterflyLogicTest, ACaughtButterflyStaysUntilItsItemHasRoom) {
    Spawn();
    const size_t flying = state().butterflies.size();
    // With every tile locked the item has nowhere to go, so the butterfly must stay and can be
    // caught again under the same number.
    EXPECT_FALSE(Catch(1, {GridTile::instances.begin(), GridTile::instances.end()}));
    EXPECT_EQ(state().butterflies.size(), flying);
    EXPECT_TRUE(Catch(1, {}));
    EXPECT_EQ(state().butterflies.size(), flying - 1);
    EXPECT_THAT(Select(ItemsOn(grid().gridTileItems), &GridItem::ComponentDataId), ElementsAre(Seed));
    // The number is gone after a successful catch, so claiming it twice throws.
    EXPECT_THROW(Catch(1, {}), InvalidOperationException);
}

TEST_F(ButterflyLogicTest, TheAdButterflyOffersEachOpenListOnceAndPaysOneOfThem) {
    settings.adButterflySpawnLists = {List(Coin, 2), List(Rock, 1, Locked()), List(Pebble, 1)};
    // There is no ad butterfly before the first spawn, so the claim is turned down without an
    // exception.
    EXPECT_FALSE(ClaimAdButterfly(Coin, state(), grid().bubbles));
    Spawn();
    EXPECT_EQ(state().adButterfly->ButterflyId, -1);
    EXPECT_THAT(Select(state().adButterfly->gridItems, &GridItemReward::gridItem),
                testing::UnorderedElementsAre(Design(Coin), Design(Pebble)));

    EXPECT_FALSE(ClaimAdButterfly(Rock, state(), grid().bubbles));
    EXPECT_THAT(grid().bubbles, IsEmpty());
    // The numbers are out of order on purpose: the next bubble gets 6, one past the highest, where
    // one past the last would be 3. It holds two coins, the amount of the Coin list.
    grid().bubbles = {GridItemBubble::InstantiateNew(5, {}), GridItemBubble::InstantiateNew(2, {})};
    EXPECT_TRUE(ClaimAdButterfly(Coin, state(), grid().bubbles));
    EXPECT_EQ(grid().bubbles.back()->BubbleId, 6);
    EXPECT_THAT(grid().bubbles.back()->itemsInBubble, ElementsAre(Design(Coin), Design(Coin)));

    // The cooldown is 2 hours from Start, when the first ad butterfly appeared and was claimed.
    // One minute short brings none, and exactly 120 minutes is enough.
    clock.Set(Start.AddMinutes(119));
    Spawn();
    EXPECT_FALSE(state().adButterfly);
    clock.Set(Start.AddHours(2));
    Spawn();
    EXPECT_TRUE(state().adButterfly);
}

} // namespace
} // namespace Velmor
