/*
 * Checks how energy regrows and how workers are taken and given back as the test clock moves. The
 * fixture starts a save with two huts; the tests then act on the manager from work(), shift the
 * time with Pass and read the outcome. Times are absolute, so a buff or a job ends when the clock
 * reaches its end time. CurrentEnergy accounts for the time that has passed, while the raw energy
 * field is read after a call to CalculateEnergy.
 */
#include "engine/data/board/grid/GridData.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

/// 100 energy that grows by 0.5 a minute, 2 workers, and two huts on the board with the Ids 0 and 1.
class WorkManagerTest : public SaveTest {
protected:
    WorkManagerTest() {
        Edit(GridData::instance).starterGridItems = {{{0, 0}, TestItem::Hut}, {{1, 0}, TestItem::Hut}};
        // The starter save takes its items from the layout, so the layout has to be edited before
        // this call.
        StartAgain();
    }

    void Pass(double minutes) { clock.Advance(TimeSpan::FromMinutes(minutes)); }
    Ref<GridItem> Hut(int x) const { return grid().gridTileItems.At(GridTile::GetTile(x, 0)); }

    template <class Task>
    Ref<ActiveWorker> Work(Task task, double minutes) {
        // The end time is counted from the current clock, unlike the buffs below, which count from
        // Start.
        return work().UseWorker(task, TimeWrapper::UtcNow().AddMinutes(minutes), missions(), claim());
    }

    template <class Kind>
    void AddEnergyBuff(double minutes, float percent = 0) {
        const Ref<Kind> buff = MakeRef<Kind>();
        buff->buffExpiration = Start.AddMinutes(minutes);
        buff->bonusEnergyProductionSpeedPercent = percent;
        work().AddEnergyBuff(buff);
    }

    void ActivateDailyBuff(float minutes, BuffTypeData boosts) {
        DailyBuffData& data = AddDesign<DailyBuffData>(1, "boost");
        data.endActivationTime = Start.AddHours(6);
        data.durationInMinutes = minutes;
        data.buffTypeData = boosts;
        const Ref<DailyBuffState> state = MakeRef<DailyBuffState>();
        state->dailyBuffLiveData = MakeRef<DailyBuffLiveData>(0, &data);
        state->activationTime = Start;
        // The state goes straight into the save, so no activation step runs; the buff counts as
        // active from Start for the given minutes.
        save->dailyLiveOpsSaveData->dailyLiveOpsState->dailyBuffStates.push_back(state);
    }
};

TEST_F(WorkManagerTest, EnergyGrowsUpToTheCapAndWhatIsAboveItStays) {
    int changes = 0;
    WorkManager::EnergyChangedEvent.Add(&listener, [&] { ++changes; });
    work().UseEnergy(60);
    EXPECT_EQ(changes, 2);
    // 100 - 60 leaves 40, and 30 minutes at 0.5 add 15, which makes 55. Another 170 minutes would
    // add 85 but stop at the cap of 100.
    Pass(30);
    EXPECT_EQ(work().CurrentEnergy(), 55);
    Pass(170);
    EXPECT_EQ(work().CurrentEnergy(), 100);

    work().AddEnergy(30);
    Pass(10);
    // Energy above the cap neither grows nor is cut: the ten minutes add nothing, and filling up
    // to the maximum does not lower 130 to 100.
    work().SetMaxEnergy();
    EXPECT_EQ(work().CurrentEnergy(), 130);
    EXPECT_TRUE(work().HasBonusEnergy());
}

TEST_F(WorkManagerTest, BonusesAddToTheDesignRateUntilTheyEnd) {
    Edit(InvestmentLevels::GetInstance(static_cast<int>(InvestmentBuildingType::PowerPlant)))
        .Levels[0]
        .Reward.ExtraEnergyPerMinute = 1;
    work().UseEnergy(100);
    AddEnergyBuff<EnergyBuff>(20, 50);
    ActivateDailyBuff(10, {.ExtraEnergyPerMinute = 2});
    Pass(1);
    // The current rate multiplies its parts: 1 with the power plant, 1.5 for the 50 percent buff
    // and 3 for the daily buff make 4.5.
    EXPECT_FLOAT_EQ(work().CurrentEnergyPerMinute(), 1 * 1.5F * 3);

    Pass(59);
    work().CalculateEnergy();
    // The stored energy instead adds each bonus on top of the design rate of 0.5 for its own
    // minutes: 60 + 5 + 10 = 75, which stays below the cap.
    EXPECT_FLOAT_EQ(work().energy, 60 * 1 + 20 * 0.5F * 0.5F + 10 * 2 * 0.5F);
    EXPECT_TRUE(work().energyBuffs.empty());
    EXPECT_EQ(work().serverChangedEnergyBuffs.size(), 1U);
}

TEST_F(WorkManagerTest, InfiniteEnergyCostsNothingAndKeepsWhatWasBanked) {
    work().AddEnergy(400);
    AddEnergyBuff<InfiniteEnergyBuff>(10);
    Reload();
    work().UseEnergy(50);
    work().AddEnergy(20);
    work().SetMaxEnergy();
    // While the buff runs, the energy reads as 101 whatever is banked. Behind it, 500 loses
    // nothing to UseEnergy and gains 20, so 520 appears once the buff ends.
    EXPECT_EQ(work().CurrentEnergy(), 101);
    Pass(10);
    EXPECT_EQ(work().CurrentEnergy(), 520);
}

TEST_F(WorkManagerTest, AClockThatIsSetBackDrainsNothing) {
    work().UseEnergy(60);
    // Ten hours back at 0.5 a minute would take away 300 if negative time were counted.
    Pass(-600);
    EXPECT_EQ(work().CurrentEnergy(), 40);
}

TEST_F(WorkManagerTest, AWorkerIsBusyUntilTheTimeOrUntilCalledBack) {
    const Ref<ActiveMission> assigned = Watch(MissionType::MergeAssignWorkers, TestItem::Hut);
    Ref<GridItem> started;
    GridItem::OnWorkerStarted.Add(&listener, [&](Ref<GridItem> item) { started = item; });
    const Ref<ActiveWorker> first = Work(Hut(0), 5);
    const Ref<ActiveWorker> second = Work(Hut(1), 60);
    EXPECT_EQ(assigned->CurrentValue, 2);
    EXPECT_EQ(started, Hut(1));
    EXPECT_EQ(work().IdleWorkers(), 0);

    // An end time equal to the present already counts as over, so the first worker is idle at
    // exactly five minutes.
    Pass(5);
    EXPECT_EQ(work().IdleWorkers(), 1);
    EXPECT_EQ(work().GetCurrentExpiredActiveWorkers(), 1);
    EXPECT_FALSE(work().HasWorkerAssigned(Hut(0)));

    // Moving the end to a time that has passed frees the worker at once.
    work().UpdateWorkerGridItem(Hut(1), Start);
    EXPECT_EQ(work().IdleWorkers(), 2);
    EXPECT_THAT(work().serverChangedWorkerInfos, testing::ElementsAre(first, second));
}

TEST_F(WorkManagerTest, BonusWorkersFinishTheirWorkAfterTheBonusEnds) {
    const Ref<WorkerBuff> buff = MakeRef<WorkerBuff>();
    buff->infoExpiration = Start.AddMinutes(10);
    buff->bonusWorkers = 1;
    buff->bonusWorkerSpeed = 0.5F;
    work().AddWorkerBuff(buff);
    ActivateDailyBuff(5, {.WorkerSpeed = 0.25F, .ExtraWorkers = 2});
    Pass(1);
    // The bonuses add up: 2 + 1 + 2 workers, and a speed of 1 + 0.5 + 0.25.
    EXPECT_EQ(work().CurrentMaxWorkers(), 5);
    EXPECT_EQ(work().CurrentWorkerSpeed(), 1.75F);

    Work(Hut(0), 30);
    Work(Hut(1), 30);
    Work(InvestmentBuildingType::Bank, 30);
    // Eleven minutes in, both bonuses are over but three jobs still run for 2 regular workers. The
    // idle count stays at 0 instead of going negative until one job is returned.
    Pass(10);
    EXPECT_FALSE(work().HasBonusWorkers());
    EXPECT_TRUE(work().HasExpiredBonusWorkersAsActiveWorkers());
    EXPECT_EQ(work().IdleWorkers(), 0);
    work().ReturnWorkerProduction(InvestmentBuildingType::Bank);
    EXPECT_FALSE(work().HasExpiredBonusWorkersAsActiveWorkers());
}

TEST_F(WorkManagerTest, AfterLoadingOnlyWorkersOnTheBoardFindAnItem) {
    Work(InvestmentBuildingType::Bank, 30);
    Work(Hut(1), 30);
    Reload();
    EXPECT_TRUE(work().HasWorkerAssigned(Hut(1)));
    EXPECT_FALSE(work().HasWorkerAssigned(Hut(0)));
    // Hut 0 has no worker, so returning one for it must not free the worker of the bank or of the
    // other hut.
    work().ReturnWorkerGridItem(Hut(0));
    EXPECT_EQ(work().IdleWorkers(), 0);
}

} // namespace
} // namespace Velmor
