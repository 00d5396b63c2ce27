/*
 * Drives timed work on the board, from builds and harvests to farms, foundations and mansions, and
 * checks what it does to items, workers, energy and mission counters. A test puts items on tiles,
 * starts work on them, moves the clock and reads the state back, so expected times are exact
 * offsets from Start. The two workers are a shared limit: running work holds one until its end
 * time, and speed-ups pull that end forward.
 */
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/board/BuildLogic.h"
#include "engine/logic/board/HarvestLogic.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/Scrapyard.h"
#include "tests/engine/board/BoardTest.h"

namespace Velmor {
namespace {

using namespace TestItem;
using testing::ElementsAre;

class WorkTest : public BoardTest {
protected:
    void Wait(double minutes) { clock.Advance(TimeSpan::FromMinutes(minutes)); }

    // Runs one harvest from start to finish; the tile must hold a Harvestable. The end time is
    // read after StartHarvest because it belongs to the run just begun, and setting the clock to
    // exactly that moment lets tests add up durations.
    void Harvest(Point position) {
        StartHarvest(position);
        clock.Set(Cast<Harvestable>(items().At(Tile(position)))->harvestCompleteTime);
        CompleteHarvest(position);
    }

    // The id grows with the number of registered buyables so that several calls within one test
    // get different ids. The name matters to mansions, which react to some names and not to
    // others.
    static Ptr<const GemSpeedUpBuyable> Gems(std::string name) {
        return &AddDesign<GemSpeedUpBuyable>(900 + Buyable::instances.Count(), name);
    }
};

TEST_F(WorkTest, TheLastHalfMinuteIsFreeAndTheServerAllowsTenSecondsMore) {
    const Ref<House> hut = Put<House>(Hut, {0, 0});
    StartBuild({0, 0});
    // Seconds left, then whether client and server let the build finish. The client switches
    // between 30.6 and 30.5, the server between 40.6 and 40.5.
    for (const auto [left, client, server] :
         {std::tuple(40.6, false, false), {40.5, false, true}, {30.6, false, true}, {30.5, true, true}}) {
        // The hut takes 300 seconds to build, so 40.6 seconds left puts the clock 259.4 seconds
        // after Start.
        clock.Set(Start.AddSeconds(300 - left));
        EXPECT_EQ(hut->CanCompleteBuild(), client) << left;
        EXPECT_EQ(hut->CanCompleteBuildServer(), server) << left;
    }
    EXPECT_FALSE(TimerLogic::IsFreeTimeAllowed(0.03f, hut->buildCompletionTime));
    EXPECT_TRUE(TimerLogic::IsFreeTimeAllowed(0.03f, Start));
}

TEST_F(WorkTest, AHouseTakesAWorkerAndIsDiscoveredOnceBuilt) {
    const auto built = Watch(MissionType::MergeCompleteBuild, Hut);
    AddBubble({Hut, Hut, Hut});
    Pop(0, {0, 0});
    const Ref<House> hut = Cast<House>(items().At(Tile({0, 0})));
    StartBuild({0, 0});
    StartBuild({1, 0});
    EXPECT_FALSE(items().At(Tile({2, 0}))->CanUse(work()));
    EXPECT_FALSE(book().IsDiscoveredOrRedeemed(hut->componentData));

    // Finishing this build returns its worker, while the build at {1, 0} keeps the other, hence
    // one idle.
    hut->SpeedUp(Gems("any"), work());
    EXPECT_TRUE(hut->Built());
    EXPECT_EQ(work().IdleWorkers(), 1);
    MergeGridLogic::BuildCompleteMessage(*hut, book(), missions(), claim());
    EXPECT_EQ(built->CurrentValue, 1);
    EXPECT_TRUE(book().IsDiscoveredOrRedeemed(hut->componentData));
}

TEST_F(WorkTest, AnAdFreesTheWorkerAsMuchEarlierAsItShortensTheWork) {
    const Ref<House> cottage = Put<House>(Cottage, {0, 0});
    const Ref<Scrapyard> quarry = Put<Scrapyard>(Quarry, {1, 0});
    quarry->SpeedUp(Ad(1), work());
    EXPECT_FALSE(quarry->IsHarvesting());
    StartBuild({0, 0});
    StartHarvest({1, 0});

    // The cottage needs ten minutes. The negative ad must be ignored, so 10 - 4 gives 6; if it
    // counted, the end would move to 11.
    cottage->SpeedUp(Ad(-5), work());
    cottage->SpeedUp(Ad(4), work());
    quarry->SpeedUp(Ad(60), work());
    EXPECT_EQ(cottage->buildCompletionTime, Start.AddMinutes(6));
    EXPECT_EQ(work().IdleWorkers(), 1);
    // Nobody completes the cottage, yet its worker is idle again once the clock reaches the
    // shortened end.
    Wait(6);
    EXPECT_EQ(work().IdleWorkers(), 2);
}

TEST_F(WorkTest, AScrapyardIsHarvestedStepByStepAndLeavesItsSuccessor) {
    const auto harvested = Watch(MissionType::MergeHarvest, Quarry);
    const auto removed = Watch(MissionType::MergeHarvestableRemove, Quarry);
    Put(Quarry, {5, 5});

    Harvest({5, 5});
    EXPECT_EQ(IdAt({4, 5}), Pebble);
    EXPECT_EQ(removed->CurrentValue, 0);
    Harvest({5, 5});
    EXPECT_EQ(IdAt({3, 5}), Rock);
    EXPECT_EQ(IdAt({5, 5}), Coin);
    EXPECT_EQ(TimeWrapper::UtcNow(), Start.AddMinutes(6));
    // The two steps cost 10 and 15 energy and 3 points have come back by then, which leaves 78.
    EXPECT_EQ(work().CurrentEnergy(), 100 - 10 - 15 + 3);
    EXPECT_EQ(harvested->CurrentValue, 2);
    EXPECT_EQ(removed->CurrentValue, 1);
}

TEST_F(WorkTest, AHarvestCountsOnlyWhenAllOfItIsOut) {
    const auto harvested = Watch(MissionType::MergeHarvest, Bush);
    const Ref<Harvestable> bush = Put<Harvestable>(Bush, {5, 5});
    FillExcept({{0, 0}});
    // One free tile takes a part of the yield. The bush keeps harvesting with the rest, and the
    // mission must not count yet.
    Harvest({5, 5});
    EXPECT_TRUE(bush->IsHarvesting());
    EXPECT_EQ(harvested->CurrentValue, 0);

    items().erase(Tile({9, 9}));
    // The same harvest is completed again without a new start, now that the erased item has made
    // room for the rest.
    CompleteHarvest({5, 5});
    EXPECT_EQ(IdAt({5, 5}), 0);
    EXPECT_EQ(harvested->CurrentValue, 1);
}

TEST_F(WorkTest, AMissionThatTheSuccessorSettlesIsNotClaimedAgain) {
    const int harvest = Watch(MissionType::MergeHarvest, Quarry, 1)->MissionDescriptionId;
    const int coin = Watch(MissionType::MergeCreateItem, Coin, 1)->MissionDescriptionId;
    // Completing the harvest mission would also skip the coin mission, which the Coin left by the
    // quarry settles in the same harvest.
    Edit(MissionDescription::GetInstance(harvest)).MissionAutoSkipIds = {coin};
    // At step 2 the next harvest is the quarry's last, the one that leaves a Coin.
    Put<Scrapyard>(Quarry, {5, 5})->harvestStep = 2;

    Harvest({5, 5});
    EXPECT_TRUE(missions().completedMissions.contains(harvest));
    EXPECT_TRUE(missions().completedMissions.contains(coin));
}

TEST_F(WorkTest, AProductionFarmLeavesAfterItsLastBatch) {
    for (const int successor : {0, Coin}) {
        items().clear();
        Design<ProductionFarmData>(Orchard).onDepleteSpawn = GridItemData::GetInstanceOrDefault(successor);
        const Ref<ProductionFarm> farm = Put<ProductionFarm>(Orchard, {5, 5});
        EXPECT_TRUE(farm->CanCollectHarvest());
        CollectFarm({5, 5});
        // A new farm can be collected at once. The next batch takes 30 minutes: 29 by waiting and
        // 1 from the ad.
        Wait(29);
        EXPECT_FALSE(farm->CanCollectHarvest());
        farm->SpeedUp(Ad(1), work());
        EXPECT_TRUE(farm->CanCollectHarvest());

        CollectFarm({5, 5});
        EXPECT_EQ(IdAt({4, 5}), Seed);
        EXPECT_EQ(IdAt({3, 5}), Sprout);
        EXPECT_EQ(IdAt({5, 5}), successor);
    }
}

TEST_F(WorkTest, AFoundationTakesBuiltTopHousesAndBecomesTheMansion) {
    const auto added = Watch(MissionType::FoundationAddedHouses, CottageFoundation);
    const auto created = Watch(MissionType::MergeCreateItem, Manor);
    const Ref<GridItem> foundation = Put(CottageFoundation, {5, 5});
    EXPECT_FALSE(foundation->CanUseDragged(PutBuilt(Hut, {0, 0})));
    EXPECT_FALSE(foundation->CanUseDragged(Put(Cottage, {0, 0})));

    PutBuilt(Cottage, {0, 0});
    EXPECT_THAT(Ids(Use({0, 0}, {6, 6}).removedGridItems), ElementsAre(Cottage));
    PutBuilt(Cottage, {0, 0});
    EXPECT_THAT(Ids(Use({0, 0}, {6, 6}).removedGridItems), ElementsAre(Cottage, CottageFoundation));
    // The board's values hold one entry per tile, so a single mansion of four tiles shows up four
    // times while its mission counts 1.
    EXPECT_THAT(Ids(items().Values()), ElementsAre(Manor, Manor, Manor, Manor));
    EXPECT_EQ(added->CurrentValue, 2);
    EXPECT_EQ(created->CurrentValue, 1);
}

TEST_F(WorkTest, APredictedLastHouseLeavesTheFoundationStandingUntilTheMansionArrives) {
    const auto added = Watch(MissionType::FoundationAddedHouses, CottageFoundation);
    const Ref<Foundation> foundation = Put<Foundation>(CottageFoundation, {5, 5});
    // The foundation needs two houses, so with one preset the next is the last. The mission
    // counter reads 2 after a single call because the preset house is included.
    foundation->itemsPlaced = 1;

    EXPECT_THAT(Ids(foundation->AddHouse_ClientPredict(PutBuilt(Cottage, {0, 0}), items(), missions(), claim())),
                ElementsAre(Cottage, CottageFoundation));
    // The prediction reports the foundation as removed but leaves it on the board until the sync
    // brings the mansion that takes its tiles.
    EXPECT_THAT(Ids(ItemsOn(items())), ElementsAre(CottageFoundation));
    EXPECT_EQ(added->CurrentValue, 2);

    const Ref<GridItem> manor = Design(Manor).InstantiateNew(items(), foundation->gridTiles, missions(), nullptr);
    foundation->AddHouse_ClientSync(items(), missions(), claim(), book(), manor);
    EXPECT_THAT(Ids(items().Values()), ElementsAre(Manor, Manor, Manor, Manor));
}

TEST_F(WorkTest, AMansionThatIsBeingBuiltSpeedsUpItsBuildWhateverIsPaid) {
    const Ref<Mansion> manor = Put<Mansion>(Manor, {5, 5});
    StartBuild({5, 5});
    // The ad takes 59 minutes off an hour's build. The one minute left is still too long for a
    // free finish, which half a minute later is open.
    manor->SpeedUp(Ad(59), work());
    EXPECT_EQ(manor->CompleteTime(), Start.AddMinutes(1));
    EXPECT_FALSE(manor->CanFreeSpeedup());
    Wait(0.5);
    EXPECT_TRUE(manor->CanFreeSpeedup());
    EXPECT_EQ(work().IdleWorkers(), 1);

    manor->SpeedUp(Gems("other"), work());
    EXPECT_TRUE(manor->CanStartHarvest());
    EXPECT_EQ(work().IdleWorkers(), 2);
}

TEST_F(WorkTest, AMansionHasSoManyHarvestsInEachWindow) {
    const Ref<Mansion> manor = PutBuilt<Mansion>(Manor, {5, 5});
    Harvest({5, 5});
    Harvest({5, 5});
    EXPECT_EQ(CountOnBoard(Seed), 1);
    EXPECT_EQ(CountOnBoard(Pebble), 1);
    EXPECT_FALSE(manor->CanStartHarvest());
    EXPECT_EQ(manor->CompleteTime(), Start.AddHours(4));

    // With neither a build nor a harvest running, gems of this name change nothing, so just the
    // ad's hour counts: 4 - 1 = 3.
    manor->SpeedUp(Gems("other"), work());
    manor->SpeedUp(Ad(60), work());
    EXPECT_EQ(manor->CompleteTime(), Start.AddHours(3));
    manor->SpeedUp(Gems("speed_up_mansion_buyable"), work());
    EXPECT_TRUE(manor->CanStartHarvest());

    StartHarvest({5, 5});
    manor->SpeedUp(Gems("speed_up_gem_buyable"), work());
    EXPECT_TRUE(manor->CanCompleteHarvest(TimeWrapper::UtcNow()));
    EXPECT_EQ(work().IdleWorkers(), 2);
}

TEST_F(WorkTest, AMansionGainsOneLevelForEachGift) {
    const Ref<Mansion> manor = Put<Mansion>(Manor, {5, 5});
    EXPECT_FALSE(manor->CanUseDragged(Put(Plank, {1, 0})));
    // With the flag set and no end time given, the mansion counts as built. A house offered to it
    // has to be built too.
    manor->hasStartedBuild = true;
    EXPECT_FALSE(manor->CanUseDragged(Put(Cottage, {0, 0})));
    EXPECT_TRUE(manor->CanUseDragged(PutBuilt(Cottage, {0, 0})));
    Harvest({5, 5});

    Feed({0, 0}, {5, 5});
    EXPECT_EQ(manor->currentLevel, 2);
    EXPECT_EQ(manor->currentPoints, 30);
    EXPECT_FALSE(manor->IsRefreshing());
    EXPECT_EQ(IdAt({1, 0}), Plank);
}

TEST_F(WorkTest, AFinishedMansionTurnsThePiecesOfItsOwnChainIntoGold) {
    const int foreignPiece = AddDesign<HouseComponentData>(160, "log", [](auto& log) { log.mergeType = "lodge"; }).Id;
    const int mission = Watch(MissionType::MergeMansionMaxLevel, Manor, 1)->MissionDescriptionId;
    const Ref<Mansion> manor = PutBuilt<Mansion>(Manor, {5, 5});
    manor->currentLevel = 2;
    const Ref<GridItem> box = Put(Box, {9, 9});
    // Items still inside a box are affected as well: Hut and Plank belong to the mansion's chain
    // and leave the list, the foreign piece and the Seed stay.
    box->unspawnedItems = Designs({Hut, foreignPiece, Seed, Plank});
    PutBuilt(Cottage, {0, 0});
    Put(Plank, {1, 0});
    Put(Cottage, {2, 0});
    Put(foreignPiece, {3, 0});

    EXPECT_THAT(Ids(Feed({0, 0}, {5, 5}).changedGridItems), ElementsAre(Box));
    EXPECT_EQ(IdAt({1, 0}), Coin);
    EXPECT_EQ(IdAt({2, 0}), Purse);
    EXPECT_EQ(IdAt({3, 0}), foreignPiece);
    EXPECT_THAT(Ids(box->unspawnedItems), ElementsAre(foreignPiece, Seed));
    EXPECT_TRUE(missions().completedMissions.contains(mission));
    EXPECT_FALSE(manor->CanUseDragged(Put(Plank, {0, 0})));
}

TEST_F(WorkTest, AnInstantWorkerStartsAndFinishesAHarvestAndKeepsTheRest) {
    const Ref<InstantWorker> helper = Put<InstantWorker>(Helper, {0, 0});
    const Ref<Scrapyard> quarry = Put<Scrapyard>(Quarry, {5, 5});

    Use({0, 0}, {5, 5});
    EXPECT_EQ(helper->workTimeLeftSeconds, 60);
    EXPECT_EQ(IdAt({4, 5}), Helper);
    EXPECT_TRUE(quarry->CanCompleteHarvest(Start));
    EXPECT_THAT(Ids(quarry->unspawnedItems), ElementsAre(Pebble));
    EXPECT_EQ(work().CurrentEnergy(), 90);

    Wait(10);
    // The harvest has been over for at least 600 seconds. Subtracting that negative remainder
    // would raise 60 to 660 or more.
    Use({4, 5}, {5, 5});
    EXPECT_EQ(helper->workTimeLeftSeconds, 60) << "An overdue harvest gives no time back";
}

TEST_F(WorkTest, AnInstantWorkerSpendsItsWholeSecondsOnALongerBuild) {
    // Whole seconds are spent: 90 of the 90.7 go, so 300 - 90 leaves 210. The expiry shown for the
    // worker has to move with the build.
    Put<InstantWorker>(Helper, {0, 0})->workTimeLeftSeconds = 90.7f;
    const Ref<House> hut = Put<House>(Hut, {5, 5});
    StartBuild({5, 5});

    EXPECT_THAT(Ids(Use({0, 0}, {5, 5}).removedGridItems), ElementsAre(Helper));
    EXPECT_EQ(hut->buildCompletionTime, Start.AddSeconds(210));
    EXPECT_EQ(work().ActiveWorkers().at(0)->infoExpiration, Start.AddSeconds(210));
    EXPECT_EQ(IdAt({4, 5}), Pebble);
    EXPECT_THROW_WITH(Use({4, 5}, {5, 5}), InvalidOperationException, "can't use other items.");
}

} // namespace
} // namespace Velmor
