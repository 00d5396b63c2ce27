/*
 * Launches, starts, quits and restarts the whole game for a test, and works it by tapping what is
 * on the screen. Starting goes through Launch, which applies the configuration, and then the start
 * button; after that, waiting is done by playing frames until the scene loader, the input gate and
 * the tutorials have settled. Settings must therefore be changed before the launch.
 */
#include "tests/support/client/GameTest.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/start/StartMenu.h"
#include "client/frame/start/StartUp.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Text.h"
#include "tools/drive/Sight.h"
#include "tools/plays/KettlewickGame.h"

namespace Velmor {
namespace {

bool StartUpHasFailed() {
    // The menu is gone once the game has started, so its absence is no failure.
    return StartMenu::Instance() && StartMenu::Instance()->HasFailed();
}

bool TakesInput() {
    return SceneLoader::LoaderState() == SceneLoaderState::Idle && !EventSystemController::EventSystemIsEnabled() &&
           !EventSystemController::DisableTimerActive();
}

/// A tutorial that starts with the game is either showing its step, or has passed.
bool NoTutorialIsComing() {
    if (WindowManager::DoesQueueContainType({"MergeMapTutorial"}) || OnMouseBehaviour::BlockAllMouseBehaviours()) {
        return false;
    }
    const Handle<MergeMapTutorialManager>& manager = MergeMapTutorialManager::Instance();
    // The manager is only touched when a tutorial is active.
    return !MergeMapTutorialManager::HasActiveTutorial() || manager->m_elements->IsActiveSelf();
}

} // namespace

GameTest::GameTest() : configuration(KettlewickConfigurationScriptable::ReadShipped(World::ContentFolder())) {
    // A test of something else need not close the windows that announce missions and levels.
    configuration.m_disableMissionPopups = true;
}

void GameTest::Launch() {
    if (!tutorials) {
        // Hooked up before the launch, so that it is in place when the save is loaded.
        SaveManager::OnSaveLoaded->Add(&PassTutorials);
        // The guide of a starting errand still asks for the board's tutorial, which turns it away.
        expectedWarnings.emplace_back("Has already completed tutorial: ");
    }
    LaunchGame(configuration);
    RunFrames();
}

void GameTest::TryToStartGame() {
    Launch();
    StartMenu::Instance()->OnStartGameButtonClicked();
    // Failure ends the wait as well, so the caller has to ask which of the two happened. If
    // neither comes within 60 seconds, the wait throws.
    RunUntil([] { return StartUpHasFailed() || (!StartMenu::Instance() && TakesInput() && NoTutorialIsComing()); }, 60);
}

void GameTest::StartGame() {
    TryToStartGame();
    if (StartUpHasFailed()) {
        throw InvalidOperationException(Format("Start-up has failed at step {0}: {1}",
                                               static_cast<int>(StartMenu::CurrentInitializationStep()),
                                               Join(TakeExceptions(), "\n")));
    }
}

void GameTest::QuitGame() {
    // Quitting lets the game finish in its own way before the World is replaced; KillGame leaves
    // this step out.
    world->Quit();
    Restart();
}

void GameTest::RestartGame(TimeSpan away) {
    QuitGame();
    // The clock moves while no game runs, so the next start finds the time already passed.
    clock.Advance(away);
    StartGame();
}

void GameTest::AwaitInput() {
    RunUntil(TakesInput);
}

void GameTest::TapOn(std::string_view textOrName) {
    RunUntil([&] { return AimAt(textOrName).point.has_value(); });
    // Aimed afresh, with no frame played since the wait ended, so the target cannot have moved.
    Tap(AimAt(textOrName).point.value());
}

void GameTest::GoToShop() {
    TapOn("ShopButton");
    RunUntil([] { return SceneLoader::CurrentSceneName() == SceneLoader::SHOP_SCENE && !SceneLoader::IsShowing(); });
    AwaitInput();
}

bool GameTest::Shows(std::string_view text) {
    return IsTextShown(text);
}

} // namespace Velmor
