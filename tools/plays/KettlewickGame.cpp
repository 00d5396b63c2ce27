#include "tools/plays/KettlewickGame.h"

#include "client/frame/IEnumerableExtensions.h"
#include "client/frame/save/ClientGuideSaveData.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/start/StartUp.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "client/missions/tutorials/ShopTutorial.h"
#include "engine/base/EngineMath.h"
#include "engine/save/TutorialSaveData.h"
#include "tools/plays/BoardVerbs.h"
#include "tools/plays/GameVerbs.h"
#include "tools/plays/PlayServer.h"
#include "tools/plays/TutorialVerbs.h"
#include "tools/plays/ViewVerbs.h"

namespace Velmor {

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

namespace {

/// A play sees the windows that announce missions and levels only once it asks for them, so that a play about
/// something else need not close each one.
struct PlayOptions {
    bool missionPopups = false;
    /// What a build for testing offers, such as completing a mission by hand.
    bool testBuild = false;
    /// Otherwise a new player's tutorials and first-time guides count as done, and no tip shows.
    bool tutorials = false;
};

std::shared_ptr<void> Launch(Driver& driver, PlayServer& server, const PlayOptions& play) {
    const DriveOptions& options = driver.Options();
    auto configuration = KettlewickConfigurationScriptable::ReadShipped(World::ContentFolder());
    configuration.m_disableMissionPopups = !play.missionPopups;
    configuration.m_isTestMode = configuration.m_isTestMode || play.testBuild;
    if (!options.config.empty()) {
        configuration.OverrideFrom(options.config);
    }
    if (!play.tutorials) {
        SaveManager::OnSaveLoaded->Add(&PassTutorials);
    }
    server.ServeIfStarted(configuration);
    EngineMath::Seed(static_cast<uint64_t>(options.seed));
    IEnumerableExtensions::Seed(static_cast<uint64_t>(options.seed));
    LaunchGame(std::move(configuration));
    return nullptr;
}

} // namespace

DriveGame KettlewickGame() {
    const auto server = std::make_shared<PlayServer>();
    const auto play = std::make_shared<PlayOptions>();
    DriveGame game;
    game.start = [server, play](Driver& driver) { return Launch(driver, *server, *play); };
    // Starts the game again, with them.
    game.verbs["mission popups"] = [play](Driver& driver, PlayLine&) {
        play->missionPopups = true;
        driver.Do("restart");
    };
    game.verbs["tutorials"] = [play](Driver& driver, PlayLine&) {
        play->tutorials = true;
        driver.Do("restart");
    };
    game.verbs["test build"] = [play](Driver& driver, PlayLine&) {
        play->testBuild = true;
        driver.Do("restart");
    };
    game.resume = [](Driver& driver) { driver.Do("start"); };
    server->AddVerbs(game);
    AddGameVerbs(game);
    AddBoardVerbs(game);
    AddViewVerbs(game);
    AddTutorialVerbs(game);
    return game;
}

} // namespace Velmor
