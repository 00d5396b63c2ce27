/*
 * Plays the whole game against a loopback server through a restart, a stale save, maintenance, and
 * board actions that are answered only after the board scene was loaded anew. The fixture points
 * the configuration at the server and then starts the game. Each test then changes the server's
 * account or behaviour, and reads the outcome from the active scene, the board or the settings.
 */
#include "client/frame/recovery/ServerProblemWindows.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/items/ChestMB.h"
#include "client/merge/touch/Drop.h"
#include "client/server/wrappers/BoardValidation.h"
#include "core/Lists.h"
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
        configuration.UseLocalServer(server.Address());
        server.ServeThisRun();
        StartGame();
    }

    void AwaitScene(const std::string& name) {
        RunUntil([&] { return Scenes::ActiveName() == name; }, 60);
    }

    // The configuration belongs to the base class and so exists before this member, which gives
    // server and client the same version.
    LoopbackServer server{configuration.m_engineVersion};
};

TEST_F(OnlineGameTest, EachStartPlaysTheServersSave) {
    EXPECT_EQ(PlayerSettings::PlayerID(), ServerAccount::PlayerId);
    EXPECT_EQ(server.account.playerName, PlayerSettings::PlayerName());
    // Only the server's account is edited, so the running client does not have this tutorial. It
    // can show up after the restart only if the new start took the server's save.
    server.account.Edit([](PlayerSave& save) { save.tutorialSaveData->AddCompletedTutorial("elsewhere"); });

    QuitGame();
    server.ServeThisRun();
    StartGame();

    EXPECT_TRUE(TutorialSaveData::Instance().HasCompletedTutorial("elsewhere"));
    // Each also holds for an empty list, so this rules out other complaints without demanding this
    // one.
    EXPECT_THAT(complaints, testing::Each("Anonymous login was used"));
}

TEST_F(OnlineGameTest, ASaveThatIsOutOfSyncIsFetchedAgain) {
    server.account.Edit([](PlayerSave& save) { save.RowVersion = 90; });
    server.FailNext(ResponseStatus::SAVE_ROWVERSIONOUTOFSYNC, "MergeMap/SpawnNewButterflies");
    MergeGridValidation::SpawnButterflies();

    // Waiting for ReloadScene first matters: if the board scene is still active, a wait for
    // MergeMapScene alone would be met before any reload.
    AwaitScene("ReloadScene");
    AwaitScene("MergeMapScene");
    EXPECT_EQ(PlayerSettings::PlayerSaveRowVersion(), 90);
}

TEST_F(OnlineGameTest, AMergeIsCompletedOnABoardThatWasEnteredAgainMeanwhile) {
    const auto itemAt = [](int x, int y) { return Board::Items().GetOr(GridTile::GetTile(x, y)); };
    // The registry and the view are looked up on each call, so the same helper works on the new
    // board after the scene was loaded again.
    const auto drop = [](const Ref<GridItem>& item, int x, int y) {
        GridItemManager& registry = *GridItemManager::Instance();
        Drop(registry, *registry.FindGridItemMB(item)).Resolve(registry.GetGridItemPos(GridTile::GetTile(x, y)));
    };
    const Ref<GridItem> herb = itemAt(18, 17);
    const Handle<GridItemManager> firstVisit = GridItemManager::Instance();
    server.paused = true;
    drop(herb, 16, 17);
    SceneLoader::LoadScene(AssetReference(SceneLoader::MERGEMAP_SCENE));
    // The handle tests false once the first manager is gone, so this cannot be met by the old
    // board being ready.
    RunUntil([&] { return !firstVisit && GridItemManager::CanAddGridItems(); });

    drop(herb, 17, 15);
    // The answer to the first drop is still held back, and until it comes the herb must stay on
    // its old tile in spite of the second drop.
    EXPECT_EQ(itemAt(18, 17), herb);

    server.paused = false;
    RunUntil([&] { return itemAt(16, 17)->componentData->Name == "herb_m2"; });
    RunSeconds(1);
    // One view for each item, with inactive views counted too, so a leftover or doubled view would
    // make the numbers differ.
    EXPECT_EQ(World::FindAll<GridItemMB>(Inactive::Include).size(), ItemsOn(Board::Items()).size());
    EXPECT_TRUE(GridItemManager::Instance()->FindGridItemMBOrDefault(itemAt(16, 17)));
}

TEST_F(OnlineGameTest, AChestThatOpensOnABoardThatWasEnteredAgainMeanwhileLeavesNoViewBehind) {
    const Ref<GridItem> chest = Board::Items().GetOr(GridTile::GetTile(16, 19));
    ASSERT_EQ(chest->componentData->Name, "worldchest_1");
    const Handle<GridItemManager> firstVisit = GridItemManager::Instance();
    server.paused = true;
    Cast<ChestMB>(firstVisit->FindGridItemMB(chest))->OpenChest();
    SceneLoader::LoadScene(AssetReference(SceneLoader::MERGEMAP_SCENE));
    RunUntil([&] { return !firstVisit && GridItemManager::CanAddGridItems(); });
    // The new board must have a view for the chest at this point, otherwise the check for its
    // absence below would prove nothing.
    ASSERT_TRUE(GridItemManager::Instance()->FindGridItemMBOrDefault(chest));

    server.paused = false;
    RunUntil([&] { return !Contains(ItemsOn(Board::Items()), chest); });
    RunSeconds(1);
    EXPECT_FALSE(GridItemManager::Instance()->FindGridItemMBOrDefault(chest));
    EXPECT_EQ(World::FindAll<GridItemMB>(Inactive::Include).size(), ItemsOn(Board::Items()).size());
}

TEST_F(OnlineGameTest, MaintenanceLeadsToTheResolutionScene) {
    server.FailNext(ServerFailure::Maintenance, "MergeMap/SpawnNewButterflies");
    MergeGridValidation::SpawnButterflies();

    AwaitScene("ServerResolutionScene");
    RunUntil([] { return static_cast<bool>(World::Find<ServerMaintenanceWindow>()); });
}

} // namespace
} // namespace Velmor
