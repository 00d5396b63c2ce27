/*
 * Compares the energy and worker counters' texts with the work state behind them, and checks that
 * an impatient second tap does not pay twice for energy. The counter tests change Board::Work
 * directly and mostly let seconds run before they read a label. The purchase test points the
 * configuration at a loopback server before it starts the game.
 */
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/merge/grid/Board.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/ui/Label.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

class EnergyCountersTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    std::string TextOf(const char* counter) { return Named(counter)->GetTransform()->FindInChildren<Label>()->Text(); }
};

TEST_F(EnergyCountersTest, AHoldKeepsBackIncreasesButNotDecreases) {
    MergeEnergyDisplay::HoldOnHud();
    Board::Work().UseEnergy(30);
    RunSeconds(2);
    // The full 100 less 30: a decrease comes through in spite of the hold.
    EXPECT_EQ(TextOf("Energy"), "<#FFFFFF>70</color><#FFFFFF>/100</color>");

    Board::Work().AddEnergy(50);
    RunSeconds(2);
    // The state now has 70 + 50 = 120, but the label stays at 70 until UpdateUIManually is called.
    EXPECT_EQ(TextOf("Energy"), "<#FFFFFF>70</color><#FFFFFF>/100</color>");

    MergeEnergyDisplay::OnHud()->UpdateUIManually();
    RunSeconds(2);
    EXPECT_EQ(TextOf("Energy"), "<#B6F26B>120</color><#FFFFFF>/100</color>");
}

TEST_F(EnergyCountersTest, EndlessEnergyShowsUntilItRunsOut) {
    const Ref<InfiniteEnergyBuff> buff = MakeRef<InfiniteEnergyBuff>();
    buff->buffExpiration = TimeWrapper::UtcNow().AddSeconds(3);
    Board::Work().AddEnergyBuff(buff);
    RunSeconds(1.5);
    EXPECT_EQ(TextOf("Energy"), "<#B6F26B>ENDLESS</color>");

    // With the 1.5 seconds above this makes 6.5, well past the buff's three.
    RunSeconds(5);
    EXPECT_TRUE(Shows("100/100"));
}

TEST_F(EnergyCountersTest, ExtraWorkersColourTheMaximumAndTheirLossTheAmount) {
    const Ref<WorkerBuff> buff = MakeRef<WorkerBuff>();
    buff->bonusWorkers = 1;
    buff->infoExpiration = TimeWrapper::UtcNow().AddSeconds(3);
    Board::Work().AddWorkerBuff(buff);
    EXPECT_EQ(TextOf("Workers"), "<#FFFFFF>3</color>/<#B6F26B>3</color>");

    for (int job = 0; job < 3; ++job) {
        const Ref<ActiveWorker> worker = MakeRef<ActiveWorker>();
        worker->infoExpiration = TimeWrapper::UtcNow().AddHours(1);
        Board::Work().workerInfos.push_back(worker);
    }
    RunSeconds(5);
    // The bonus worker is gone after three seconds while the jobs last an hour. Three jobs on two
    // workers would leave -1 free, and the label shows 0.
    EXPECT_EQ(TextOf("Workers"), "<#FF9A8A>0</color>/<#FFFFFF>2</color>");
}

using EnergyOnlineTest = GameTest;

TEST_F(EnergyOnlineTest, ADoubleTapBeforeTheAnswerBuysOnce) {
    constexpr const char* Path = "BuyableSystem/PurchaseMergeEnergyBuyable";
    LoopbackServer server{configuration.m_engineVersion};
    configuration.UseLocalServer(server.Address());
    server.ServeThisRun();
    StartGame();
    Inventory& inventory = *ResourceSaveData::Instance().inventory;
    inventory.AddResource(ResourceAmount(Resource::instances["silver"], 1000));
    // Two answers are queued, so a second purchase would be accepted as well and show up as 1000 -
    // 300.
    server.FailNext(ResponseStatus::OK, Path);
    server.FailNext(ResponseStatus::OK, Path);
    TapOn("Energy");
    RunSeconds(1);

    server.paused = true;
    // The point is taken before the first tap, so the second lands on the same place whatever the
    // button does meanwhile.
    const Vector2 button = AimAt("BuyWithCoins").point.value();
    Tap(button);
    RunFrames(5);
    Tap(button);
    server.paused = false;
    RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
    RunFrames(2);
    EXPECT_EQ(inventory.GetAmount(Resource::instances["silver"]), 1000 - 150);
}

} // namespace
} // namespace Velmor
