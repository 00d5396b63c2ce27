#include "client/frame/scenes/FirstSceneSettings.h"
#include "client/frame/services/HostedServicesManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/start/StartMenu.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/ui/text/LanguageData.h"
#include "client/ui/text/Localization.h"
#include "engine/save/TutorialSaveData.h"
#include "platform/desktop/Process.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/GameServices.h"
#include "platform/services/HostedServices.h"
#include "platform/services/Service.h"
#include "platform/services/files/BackgroundFileStore.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the latest value for each key and every report in order. User ids are dropped, as no test
// here looks at them.
struct RecordingCrashReporter final : CrashReporter {
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetCustomKey(const std::string& key, const std::string& value) override { keys[key] = value; }
    void SetUserId(const std::string&) override {}
    void ReportException(const std::string& message) override { reports.push_back(message); }

    bool collecting = false;
    std::map<std::string, std::string> keys;
    std::vector<std::string> reports;
};

// Takes each callback and never calls it, so whoever waits for an answer has to rely on a time
// limit of its own.
struct SilentGameServices final : GameServices {
    void Authenticate(std::function<void(bool)>) override {}
    void SetDebugLogging(bool) override {}
    bool IsAuthenticated() const override { return false; }
    void RequestAuthCode(std::function<void(const std::string&)>) override {}
};

// The status is available at once and says Missing. Start fails the test, because services found
// missing must not be started.
struct MissingHostedServices final : HostedServices {
    Task<DependencyStatus> CheckAndFixDependencies() override { return CompletedTask(DependencyStatus::Missing); }
    void Start(bool) override { ADD_FAILURE(); }
};

/// Files in memory, on a disk that refuses every write.
class RefusingDisk final : public FileStore {
public:
    explicit RefusingDisk(int error) : m_error(error) {}

    std::optional<std::string> Read(std::string_view name) override { return m_files.Read(name); }
    bool Exists(std::string_view name) override { return m_files.Exists(name); }
    // Carries the error code as well as its text, since the panel chooses its advice by the kind
    // of refusal. Nothing reaches m_files through here, so reads find an empty disk, as on a first
    // start.
    void Write(std::string_view name, std::string, FileAccess) override {
        throw FileRefusedException(
            Format("Cannot write /data/{0}: {1}.", name, std::generic_category().message(m_error)), m_error);
    }
    void Remove(std::string_view name) override { m_files.Remove(name); }
    void Move(std::string_view name, std::string_view newName) override { m_files.Move(name, newName); }
    std::string Folder() const override { return "/data"; }

private:
    int m_error;
    MemoryFileStore m_files;
};

class StartMenuTest : public GameTest {
protected:
    // Provided in the constructor, so that the reporter is in place before a test launches the
    // game.
    StartMenuTest() { Service<CrashReporter>::Provide(crashes); }

    static StartMenuStep Step() { return StartMenu::CurrentInitializationStep(); }

    const Ref<RecordingCrashReporter> crashes = MakeRef<RecordingCrashReporter>();
};

TEST_F(StartMenuTest, AFirstStartLeadsQuietlyToTheBoardAndASecondFindsTheSave) {
    Launch();
    // Start-up has come this far without a tap, and the rest waits for the start button.
    // Collection is already on, so the permission step lies behind.
    EXPECT_EQ(Step(), StartMenuStep::CommunityServiceInit);
    EXPECT_TRUE(crashes->collecting);
    TapOn("StartButton");
    RunUntil([] { return !StartMenu::Instance(); });
    AwaitInput();

    EXPECT_EQ(Step(), StartMenuStep::LoadDefaultScene);
    EXPECT_EQ(crashes->keys["scene"], "MergeMapScene");
    EXPECT_EQ(crashes->keys["sceneLoaderState"], "Idle");
    // The game chose this name itself, so finding it again after the restart shows that it came
    // from the save.
    const std::string name = PlayerSettings::PlayerName();
    TutorialSaveData::Instance().AddCompletedTutorial("tea");

    RestartGame();
    EXPECT_EQ(PlayerSettings::PlayerName(), name);
    EXPECT_TRUE(TutorialSaveData::Instance().HasCompletedTutorial("tea"));
    EXPECT_FALSE(PlayerSettings::HasSetLanguage()) << "there was only one to speak";
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(StartMenuTest, BothOffersToLeaveHaveStayOnTheLeftAndLeaveOnTheRight) {
    const auto stayComesFirst = [] { return MiddleOf("Stay").x < MiddleOf("Leave").x; };
    Launch();
    PressKey(HostKey::Back);
    RunSeconds(0.5);
    ASSERT_TRUE(Shows("Stay"));
    EXPECT_TRUE(stayComesFirst()) << "on the start screen";
    TapOn("Stay");
    TapOn("StartButton");
    RunUntil([] { return !StartMenu::Instance(); });
    AwaitInput();
    PressKey(HostKey::Back);
    RunSeconds(0.5);
    ASSERT_TRUE(Shows("Off already?"));
    EXPECT_TRUE(stayComesFirst()) << "on the board";
}

TEST_F(StartMenuTest, TheGameCanBeClosedAtAnyMomentOfStartUp) {
    // Quits after 0, 2, 4 and so on up to 44 frames, which makes 23 launches cut short at
    // different points. The full start afterwards shows that the last of them left nothing in the
    // way.
    for (int frames = 0; frames < 45; frames += 2) {
        Launch();
        // Calls the handler directly instead of tapping, so that the frames are counted from the
        // click itself.
        StartMenu::Instance()->OnStartGameButtonClicked();
        RunFrames(frames);
        QuitGame();
    }
    StartGame();
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(StartMenuTest, WithSeveralLanguagesThePermissionStepWaitsForTheChoice) {
    std::vector<LanguagePair>& languages = LanguageData::Instance().m_languages;
    // A second language has to be there before the launch for the menu to offer a choice. It
    // borrows the start-up texts of the first, so no further content is needed.
    languages.push_back({"xx", "Other", "Other", languages.front().m_startupLocalization});
    Launch();
    RunSeconds(1);
    EXPECT_EQ(Step(), StartMenuStep::InitPlayerSettings);
    // Permission comes after the language, so collection must still be off while the choice is
    // open.
    EXPECT_FALSE(crashes->collecting);

    TapOn("English");
    TapOn(Localization::GetString("StartUp", "language_confirm"));
    RunSeconds(1);
    EXPECT_EQ(Step(), StartMenuStep::CommunityServiceInit);
    EXPECT_TRUE(crashes->collecting);
    EXPECT_FALSE(Shows("Other"));
    EXPECT_EQ(PlayerSettings::Language(), "en");
}

TEST_F(StartMenuTest, AFailedLoadShowsItsStep) {
    // Replaces the manager's template with an object that lacks the Timer component, which makes
    // the load fail at a known step.
    AddTemplate("Timer", "<Object/>");
    TryToStartGame();
    RunFrames();
    EXPECT_TRUE(Shows("(8)"));
    EXPECT_TRUE(Named("ErrorPanel")->IsActiveSelf());
    EXPECT_TRUE(Shows("usually does the trick"));
    EXPECT_FALSE(Shows("Timer")) << "Only a tester sees the exception";
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Timer")));
}

TEST_F(StartMenuTest, ALoginThatIsRefusedOfflineEndsAtTheErrorPanel) {
    // The offline backend never refuses, so an online client that is not signed in stands in for it.
    KettlewickConfigurationScriptable::Instance().m_clientType = ClientType::HTTP;
    ValidationRequestCallbackHandler::Construct();
    // A start that is expected to fail goes through TryToStartGame, as the other tests that end at
    // the error panel do.
    TryToStartGame();
    EXPECT_TRUE(Named("ErrorPanel")->IsActiveSelf());
}

TEST_F(StartMenuTest, NewPlayersDoNotAllGetTheSameName) {
    std::set<std::string> names;
    for (int player = 0; player < 5; ++player) {
        Launch();
        StartMenu::Instance()->OnStartGameButtonClicked();
        names.insert(PlayerSettings::PlayerName());
        KillGame();
    }
    // The set merges equal names. Two different ones among five players are enough, so a chance
    // repeat does not fail the test.
    EXPECT_GT(names.size(), 1);
}

TEST_F(StartMenuTest, AnUnreadableSaveIsLeftAloneAndThePlayerIsTold) {
    files.Write("kw.dat", "not a save");
    TryToStartGame();
    RunSeconds(3);
    EXPECT_TRUE(Shows("could not be read"));
    EXPECT_FALSE(Shows("start it again")) << "That does not mend it";
    QuitGame();
    // Read after quitting, because a save made on the way out could overwrite the file as easily
    // as one made during start-up.
    EXPECT_EQ(files.Read("kw.dat"), "not a save");
    EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
}

TEST_F(StartMenuTest, WhenTheDiskRefusesThePanelSaysWhichFileAndAdvisesOnlyWhatHelps) {
    struct Case {
        int error;
        const char* advice;
    };
    // A full disk and a read-only one each have advice of their own. The general input/output
    // error has none, and nullptr skips that check.
    for (const Case& given : {Case{ENOSPC, "no room left"}, Case{EROFS, "not allowed"}, Case{EIO, nullptr}}) {
        SCOPED_TRACE(given.error);
        {
            // The store is declared before the world that uses it and must outlast it, hence the
            // reset at the end of the block. Exceptions are counted after the block, when the
            // store is gone too.
            BackgroundFileStore refusing(std::make_unique<RefusingDisk>(given.error));
            world.emplace(WorldSetup{host, refusing, audio, FindContentFolder()});
            TryToStartGame();
            RunFrames();
            EXPECT_TRUE(Named("ErrorPanel")->IsActiveSelf());
            EXPECT_TRUE(Shows("Cannot write /data/kw_client.dat: "));
            EXPECT_FALSE(Shows("start it again"));
            if (given.advice) {
                EXPECT_TRUE(Shows(given.advice));
            }
            world.reset();
        }
        EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
    }
    // The last pass left the fixture without a world, so it is restarted before the test ends.
    Restart();
}

TEST_F(StartMenuTest, ATesterCanClearTheSaveAndRestart) {
    // Test mode brings up the button that is tapped below. The restart is merely requested from
    // the host, so the test checks the request and the deleted file.
    configuration.m_isTestMode = true;
    files.Write("kw.dat", "not a save");
    TryToStartGame();
    TapOn("Clear the save and restart");
    RunFrames(2);
    EXPECT_TRUE(host.WantsRestart());
    EXPECT_FALSE(files.Exists("kw.dat"));
    EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
}

TEST_F(StartMenuTest, OnlineThePlatformGetsNineSecondsToAnswer) {
    configuration.m_clientType = ClientType::HTTP;
    Service<GameServices>::Provide(MakeRef<SilentGameServices>());
    Launch();
    TapOn("StartButton");
    RunUntil([] { return Step() == StartMenuStep::ProviderAuthenticationFallback; });
    // The limit is bracketed: after 8.9 seconds the step is still waiting, and after 9.2 it has
    // moved on without an answer.
    RunSeconds(8.9);
    EXPECT_EQ(Step(), StartMenuStep::ProviderAuthenticationFallback);
    RunSeconds(0.3);
    EXPECT_NE(Step(), StartMenuStep::ProviderAuthenticationFallback);
}

TEST_F(StartMenuTest, TheGameStartsWithoutTheHostedServices) {
    Service<HostedServices>::Provide(MakeRef<MissingHostedServices>());
    StartGame();
    EXPECT_FALSE(HostedServicesManager::Initialized());
    // The game reaches the board all the same, and the single complaint is the one trace of the
    // missing services.
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("Missing")));
}

TEST_F(StartMenuTest, AnExceptionIsReportedOnlyIfTheServerAnswersWithinASecond) {
    StartGame();
    HostedServicesManager::LogCrashException(Exception("prompt"));
    RunSeconds(0.5);
    HostedServicesManager::LogCrashException(Exception("late"));
    // Moves the clock on without running a frame, so the answer to "late" is seen after more than
    // a second. The answer to "prompt" had half a second of frames to arrive in time.
    clock.Advance(TimeSpan::FromSeconds(1));
    RunSeconds(0.5);
    EXPECT_THAT(crashes->reports, ElementsAre("prompt"));
}

TEST_F(StartMenuTest, TheFirstSceneIsThatOfTheFirstSettingStillOpen) {
    StartGame();
    FirstSceneSettings& settings = *FirstSceneSettings::Instance();
    // Completing "board" is enough to close A, although "shop" is still open, and "counter" closes
    // B. With no setting left open, the answer falls back to MergeMapScene.
    settings.m_sceneSettings = {{"A", "shop", "board", ""}, {"B", "counter", "", ""}};
    EXPECT_EQ(settings.GetFirstSceneToLoad().Key(), "A");
    TutorialSaveData::Instance().AddCompletedTutorial("board");
    EXPECT_EQ(settings.GetFirstSceneToLoad().Key(), "B");
    TutorialSaveData::Instance().AddCompletedTutorial("counter");
    EXPECT_EQ(settings.GetFirstSceneToLoad().Key(), "MergeMapScene");
}

} // namespace
} // namespace Velmor
