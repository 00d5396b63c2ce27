#include "client/characters/PlayerSettings.h"
#include "client/frame/recovery/ServerProblemWindows.h"
#include "client/server/wrappers/BoardValidation.h"
#include "engine/save/PlayerSave.h"
#include "platform/assets/Scenes.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

/// The whole game on its own content, against the loopback server.
class OnlineGameTest : public GameTest {
protected:
    void SetUp() override {
        configuration.m_clientType = ClientType::HTTP;
        configuration.m_urlType = URLType::Local;
        configuration.m_localURL = configuration.m_localURL_secondary = server.Address();
        server.ServeThisRun();
        StartGame();
    }

    void AwaitScene(const std::string& name) {
        RunUntil([&] { return Scenes::ActiveName() == name; }, 60);
    }

    LoopbackServer server{configuration.m_engineVersion};
};

TEST_F(OnlineGameTest, EachStartPlaysTheServersSave) {
    EXPECT_EQ(PlayerSettings::PlayerID(), ServerAccount::PlayerId);
    EXPECT_EQ(server.account.playerName, PlayerSettings::PlayerName());
    server.account.Edit([](PlayerSave& save) { save.tutorialSaveData->AddCompletedTutorial("elsewhere"); });

    QuitGame();
    server.ServeThisRun();
    StartGame();

    EXPECT_TRUE(TutorialSaveData::Instance().HasCompletedTutorial("elsewhere"));
    EXPECT_THAT(complaints, testing::Each("Anonymous login was used"));
}

TEST_F(OnlineGameTest, ASaveThatIsOutOfSyncIsFetchedAgain) {
    server.account.Edit([](PlayerSave& save) { save.RowVersion = 90; });
    server.FailNext(ResponseStatus::SAVE_ROWVERSIONOUTOFSYNC, "MergeMap/SpawnNewButterflies");
    MergeGridValidation::SpawnButterflies();

    AwaitScene("ReloadScene");
    AwaitScene("MergeMapScene");
    EXPECT_EQ(PlayerSettings::PlayerSaveRowVersion(), 90);
}

TEST_F(OnlineGameTest, MaintenanceLeadsToTheResolutionScene) {
    server.FailNext(ServerFailure::Maintenance, "MergeMap/SpawnNewButterflies");
    MergeGridValidation::SpawnButterflies();

    AwaitScene("ServerResolutionScene");
    RunUntil([] { return static_cast<bool>(World::Find<ServerMaintenanceWindow>()); });
}

} // namespace
} // namespace Velmor
