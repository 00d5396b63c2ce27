#include "tests/support/client/GameTest.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/ClientGuideSaveData.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/start/StartMenu.h"
#include "client/frame/start/StartUp.h"
#include "client/missions/GeneralGuideSettings.h"
#include "client/missions/MergeMapTutorial.h"
#include "client/missions/MergeMapTutorialManager.h"
#include "client/missions/ShopTutorial.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/save/TutorialSaveData.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

bool StartUpHasFailed() {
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
    return !MergeMapTutorialManager::HasActiveTutorial() || manager->m_elements->IsActiveSelf();
}

/// As if the player had finished every tutorial and first-time guide, and turned the tips off one by one.
void PassTutorials() {
    // Also for every save that is loaded again, as after a refusal.
    SaveManager::OnSaveLoaded->Add(&PassTutorials);
    TutorialSaveData& progress = TutorialSaveData::Instance();
    for (const Ptr<const MergeMapTutorial> tutorial : MergeMapTutorial::All()) {
        if (!progress.HasCompletedTutorial(tutorial->m_id)) {
            progress.AddCompletedTutorial(tutorial->m_id);
        }
    }
    for (const Ptr<const ShopTutorial> tutorial : ShopTutorial::All()) {
        if (!progress.HasCompletedTutorial(tutorial->m_id)) {
            progress.AddCompletedTutorial(tutorial->m_id);
        }
    }
    // The first-time guides and the tips are for new players too.
    if (const Handle<GeneralGuideSettings>& guides = GeneralGuideSettings::Instance();
        guides && !SaveManager::ClientSaveInstanceIsNull()) {
        ClientGuideSaveData& shown = ClientGuideSaveData::Instance();
        for (const FirstTimeGuide& guide : guides->m_guides) {
            shown.AddCompletedFirstTimeGuide(guide);
        }
        for (const GuidingTip* tip : guides->Tips()) {
            shown.SetTipToNotShowAgain(tip->m_identifier);
        }
    }
}

} // namespace

GameTest::GameTest() : configuration(KettlewickConfigurationScriptable::ReadShipped(World::ContentFolder())) {
    // A test of something else need not close the windows that announce missions and levels.
    configuration.m_disableMissionPopups = true;
}

void GameTest::Launch() {
    if (!tutorials) {
        SaveManager::OnSaveLoaded->Add(&PassTutorials);
    }
    LaunchGame(configuration);
    RunFrames();
}

void GameTest::TryToStartGame() {
    Launch();
    StartMenu::Instance()->OnStartGameButtonClicked();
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
    world->Quit();
    Restart();
}

void GameTest::RestartGame(TimeSpan away) {
    QuitGame();
    clock.Advance(away);
    StartGame();
}

void GameTest::AwaitInput() {
    RunUntil(TakesInput);
}

void GameTest::TapOn(std::string_view textOrName) {
    RunUntil([&] { return AimAt(textOrName).point.has_value(); });
    Tap(AimAt(textOrName).point.value());
}

bool GameTest::Shows(std::string_view text) {
    return IsTextShown(text);
}

} // namespace Velmor
