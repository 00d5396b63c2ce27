/*
 * Runs the whole game against a loopback server and makes logins, saves and requests fail, to
 * check which save, user and scene the player ends up with. A test queues answers or failures by
 * request path, sets off an error through an ordinary request, and waits for the reload scene to
 * lead back to the board. What is queued has to be in place before the server serves the request
 * it is meant for. StartOnline clears the list of received requests, so later counts start from
 * there.
 */
#include "client/frame/recovery/AccountResolutionHandler.h"
#include "client/frame/recovery/ReloadScene.h"
#include "client/frame/recovery/ServerProblemWindows.h"
#include "client/frame/recovery/ServerResolutionHandler.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/start/StartMenu.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/server/login/AccountLinkWindow.h"
#include "client/server/login/CrossLinkWindow.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/ui/windows/WindowManager.h"
#include "core/serial/Serializer.h"
#include "engine/save/PlayerSave.h"
#include "platform/services/Service.h"
#include "platform/ui/controls/InputField.h"
#include "tests/client/server/login/FakeAccounts.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

using Names = std::vector<std::string>;
using testing::HasSubstr;

// Where a started game and a finished reload are expected to arrive.
constexpr const char* Board = SceneLoader::MERGEMAP_SCENE;

/// The whole game, and a server on a real socket.
class RecoveryTest : public GameTest {
protected:
    // Runs after each test body, so every recovery path is also checked for leaked tokens: the
    // fake ones start with "secret-". A file that was not written reads as an empty string and
    // passes.
    ~RecoveryTest() override {
        EXPECT_THAT(logged, testing::Not(testing::Contains(HasSubstr("secret-"))));
        for (const char* name : {"kw.dat", "kw_client.dat", "kw_LD.dat", "playersettings_json.txt"}) {
            EXPECT_THAT(files.Read(name).value_or(""), testing::Not(HasSubstr("secret-"))) << name;
        }
        // The world is inherited and would outlive this class's own members. It is ended here,
        // while the server, the accounts and auth that the game uses still exist.
        world.reset();
    }

    // Has to come before the game is started, which otherwise runs offline. With platformSignedIn
    // off, the login makes a guest instead of using the platform account.
    void GoOnline() {
        configuration.UseLocalServer(server.Address());
        server.ServeThisRun();
        accounts.platformSignedIn = false;
        Service<Authentication>::Provide(auth);
        Service<GameServices>::Provide(MakeRef<FakeGameServices>(accounts));
    }
    // The wait lets the start's own requests finish. Without it, some could arrive after the list
    // is cleared and be counted in the test.
    void StartOnline() {
        GoOnline();
        StartGame();
        RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
        server.received.clear();
    }
    void Reach(std::string_view scene) {
        RunUntil([&] { return SceneLoader::CurrentSceneName() == scene && !SceneLoader::IsShowing(); }, 60);
    }
    // The reload scene is awaited first because the board may still be the current scene when a
    // reload begins, and waiting for the board alone would then end at once. The three seconds
    // after it give a second, unwanted reload time to show up.
    void ComeBackFromReload() {
        Reach(SceneLoader::RELOAD_SCENE);
        Reach(Board);
        RunSeconds(3);
        EXPECT_EQ(SceneLoader::LoaderState(), SceneLoaderState::Idle);
    }
    /// Has the server refuse one request.
    void Provoke(auto failure) {
        // Setting the name is only the carrier for the failure. The parameter is auto because
        // tests pass both ResponseStatus, an answer that refuses, and ServerFailure, a break in
        // the exchange itself.
        server.FailNext(failure, "Player/SetPlayerName");
        PlayerInitializationValidationWrapper::SetPlayerName("Pip", {});
    }
    // The answer is sent as a success on the wire, so the client has to judge it by the status
    // inside.
    void Answer(const std::string& path, const auto& answer) {
        server.AnswerNext(WireAnswer::Ok(ToJson(answer)), path);
    }
    // The server's own login answer brings a save. With this one the client must keep the save it
    // has, fetch one with Player/GetSave or start a new one.
    void AnswerLoginWithoutSave() { Answer("Player/Login", PlayerLoginResponse(ResponseStatus::OK)); }
    int Count(const std::string& path) const { return static_cast<int>(std::ranges::count(server.Paths(), path)); }
    // The countdown is seen to start at 5s, so six seconds let it run out before the tap.
    void Retry() {
        RunSeconds(6);
        TapOn("Try again");
    }
    static int64_t RowVersion() { return SaveManager::SaveInstance().RowVersion; }
    // Changes only the server's copy. Finding the new number in the client afterwards proves that
    // the server's save was installed.
    void SetServersRowVersion(int64_t version) {
        server.account.Edit([version](PlayerSave& save) { save.RowVersion = version; });
    }

    LoopbackServer server{configuration.m_engineVersion};
    FakeAccounts accounts;
    // Members are built in the order of declaration, and auth is built from accounts, so accounts
    // has to stand before it.
    Ref<FakeAuthentication> auth = MakeRef<FakeAuthentication>(accounts);
};

TEST_F(RecoveryTest, ALoginLeavesThePlayerKnownAndItsTokensNowhere) {
    GoOnline();
    PlayerLoginResponse answer(ResponseStatus::OK);
    answer.PlayerId = 31;
    answer.playerName = "Wren";
    answer.getSocialToken = "secret-community";
    answer.playerIdClaimUpdated = true;
    Answer("Player/Login", answer);
    auth->user = "guest";
    Launch();
    StartMenu::Instance()->OnStartGameButtonClicked();
    RunUntil([&] { return Count("Player/Login") == 1; });
    // Planned only once the login has reached the server, so the fault cannot hit the token that
    // the login itself needed.
    accounts.failures["token"] = {FakeAccounts::Outcome::Fault};
    Reach(Board);

    // A planned outcome is used up by the call it hits, so an empty list means that a token was
    // requested again after the answer with playerIdClaimUpdated. The fault did not keep the game
    // from reaching the board.
    EXPECT_THAT(accounts.failures["token"], testing::IsEmpty()) << "The new claim was asked for";
    EXPECT_EQ(PlayerSettings::PlayerID(), 31);
    EXPECT_EQ(PlayerSettings::PlayerName(), "Wren");
    EXPECT_TRUE(files.Exists("kw.dat")) << "An answer without a save starts a new one";
}

TEST_F(RecoveryTest, AnUnreadableLocalSaveIsFetchedFromTheServer) {
    GoOnline();
    // Written before the start, so that the game meets the damaged file on its first load.
    files.Write("kw.dat", "rubbish");
    AnswerLoginWithoutSave();
    StartGame();
    EXPECT_EQ(TakeExceptions().size(), 1);
    EXPECT_EQ(Count("Player/GetSave"), 1);
    // Loading from disk works again, so the fetched save was also written over the damaged file.
    EXPECT_NO_THROW(SaveManager::LoadPlayerSaveFromDisk());
}

TEST_F(RecoveryTest, ManyFailuresMakeOneReloadThatInstallsTheServersSave) {
    StartOnline();
    SetServersRowVersion(40);
    Provoke(ResponseStatus::SAVE_ROWVERSIONOUTOFSYNC);
    // The second failure must fall into a recovery that is already running, so the test waits for
    // the first to begin.
    RunUntil(ReloadScene::IsUnderWay);
    // The server has doubted this save's row version, so it must not reach the disk while the
    // reload is under way.
    EXPECT_FALSE(SaveManager::CanSaveToDisk());
    Provoke(ResponseStatus::NOTLOGGEDINERROR);
    AnswerLoginWithoutSave();
    ComeBackFromReload();

    // Two failures but one login and one fetch: the second failure joined the running reload. The
    // fetch was needed because the login answer brought no save.
    EXPECT_EQ(Count("Player/Login"), 1);
    EXPECT_EQ(Count("Player/GetSave"), 1);
    EXPECT_EQ(SaveManager::LoadPlayerSaveFromDisk()->RowVersion, 40);
}

TEST_F(RecoveryTest, ARenewedLoginKeepsTheSaveAndGoesOnWritingAndPolling) {
    configuration.m_preventGetSaveServerOnError = true;
    StartOnline();
    // A handle turns empty when its object is destroyed. If it still holds after the reload, the
    // save object was kept and not replaced by an equal one.
    const Handle<PlayerSave> save = &SaveManager::SaveInstance();
    Provoke(ResponseStatus::UNHANDLEDERROR);
    // With the setting above, this error alone must not start a reload; the second gives a wrong
    // one time to begin.
    RunSeconds(1);
    EXPECT_FALSE(ReloadScene::IsUnderWay());

    AnswerLoginWithoutSave();
    Provoke(ResponseStatus::NOTLOGGEDINERROR);
    ComeBackFromReload();
    EXPECT_TRUE(save);
    EXPECT_TRUE(SaveManager::CanSaveToDisk());
    EXPECT_TRUE(AuthManager::Instance()->HasLoggedIn);
}

TEST_F(RecoveryTest, ASaveThatTheServerDoubtsAndCannotReplaceIsNotWritten) {
    StartOnline();
    // Both ways to a fresh save are closed: the login is refused and the fetch is cut off. The old
    // save stays loaded so that the game can go on, but it may not be written.
    server.FailNext(ServerFailure::InternalError, "Player/Login");
    server.FailNext(ServerFailure::CutOff, "Player/GetSave");
    Provoke(ResponseStatus::SAVE_ROWVERSIONOUTOFSYNC);
    ComeBackFromReload();
    EXPECT_TRUE(SaveManager::Loaded());
    EXPECT_FALSE(SaveManager::CanSaveToDisk());
}

TEST_F(RecoveryTest, OfflineAReloadLosesNothingEvenIfItIsCutShort) {
    StartGame();
    for (const bool isKilled : {true, false}) {
        // The raised number exists only in memory at first. Finding it after a kill or a reload
        // shows that the save was written before anything was thrown away.
        const int64_t mark = ++SaveManager::SaveInstance().RowVersion;
        // Offline there is no request that could fail, so the event is raised directly.
        ValidationRequestCallbackHandler::OnSaveOutOfSyncError->Raise(BaseResponse());
        if (isKilled) {
            KillGame();
            StartGame();
        } else {
            ComeBackFromReload();
        }
        EXPECT_EQ(RowVersion(), mark);
        EXPECT_TRUE(SaveManager::CanSaveToDisk());
    }
    EXPECT_FALSE(files.Exists(Authentication::LocalIdentityFile));
}

TEST_F(RecoveryTest, AfterATimeOutEachFailedRetryCountsDownAgain) {
    StartOnline();
    Provoke(ServerFailure::CutOff);
    RunUntil([] { return ServerResolutionHandler::PendingReason() == ResolutionReason::TimeOut; });
    // A later reason must not push aside the time-out that is already pending; the window checked
    // below is still the time-out's.
    ServerResolutionHandler::Resolve(ResolutionReason::OutdatedVersion);
    RunUntil([] { return Shows("5s"); });
    EXPECT_TRUE(Is<ServerTimeoutWindow>(WindowManager::GetCurrentWindow()));

    for (const ResponseStatus status :
         {ResponseStatus::UNHANDLEDERROR, ResponseStatus::ENGINEVERSIONOUTOFSYNC, ResponseStatus::NOTLOGGEDINERROR}) {
        server.FailNext(status, "Player/Login");
        Retry();
        // Retry let the previous countdown run out, so 5s on the screen can only come from a new
        // one.
        RunUntil([] { return Shows("5s"); });
    }
    // No failure is queued for this last retry, so its login succeeds and brings version 40.
    SetServersRowVersion(40);
    Retry();
    ComeBackFromReload();
    EXPECT_EQ(RowVersion(), 40);
}

// The first flag says whether the server was out of reach at first, the second whether the login
// answer brings a save. Combining them gives four runs.
class StartUpTroubleTest : public RecoveryTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(StartUpTroubleTest, ARetryNeverReachesTheBoardWithoutASave) {
    const auto [serverWasDown, answerHasSave] = GetParam();
    GoOnline();
    Launch();
    if (serverWasDown) {
        // The start screen's own login would ask for the other window first.
        server.paused = true;
    } else {
        server.FailNext(ResponseStatus::UNHANDLEDERROR, "Player/Login");
    }
    StartMenu::Instance()->OnStartGameButtonClicked();
    if (serverWasDown) {
        // The login must be waiting at the paused server when the time-out is raised.
        RunUntil([] { return StartMenu::CurrentInitializationStep() == StartMenuStep::ServerLogin; });
        ServerResolutionHandler::Resolve(ResolutionReason::TimeOut);
        // Queued before the pause ends, so the waiting login is cut off instead of answered.
        server.FailNext(ServerFailure::CutOff, "Player/Login");
        server.paused = false;
    }
    RunUntil([] { return Shows("Try again"); }, 60);
    // A refused login asks through LoginRetryWindow, while a time-out has a window of its own.
    EXPECT_EQ(Is<LoginRetryWindow>(WindowManager::GetCurrentWindow()), !serverWasDown);

    if (!answerHasSave) {
        AnswerLoginWithoutSave();
    }
    Retry();
    Reach(Board);
    EXPECT_TRUE(SaveManager::Loaded() && SaveManager::CanSaveToDisk());
    EXPECT_NO_THROW(SaveManager::LiveDataInstance());
}

INSTANTIATE_TEST_SUITE_P(Windows, StartUpTroubleTest, testing::Combine(testing::Bool(), testing::Bool()));

TEST_F(RecoveryTest, TheLoginSceneKeepsTheSaveWhenAFetchFails) {
    StartOnline();
    const int64_t before = RowVersion();
    SceneLoader::LoadScene(SceneLoader::LOGIN_SCENE);
    Reach(SceneLoader::LOGIN_SCENE);
    AwaitInput();
    SetServersRowVersion(40);
    server.FailNext(ResponseStatus::VALIDATIONERROR, "Player/GetSave");
    TapOn("Fetch save");
    RunUntil([&] { return Count("Player/GetSave") == 1; });
    // The request is counted as soon as it arrives. The extra second lets the client handle the
    // refusal before the save is compared.
    RunSeconds(1);
    EXPECT_EQ(RowVersion(), before);

    // The same button works again after a refusal, and this time no failure is queued.
    TapOn("Fetch save");
    RunUntil([] { return RowVersion() == 40; });
}

TEST_F(RecoveryTest, ACodeFromOneDeviceSignsAnotherIn) {
    StartOnline();
    // Set after the start, so the player has come in as a guest.
    accounts.platformSignedIn = true;
    Answer("Player/StartLinkAccount", StartLinkAccountResponse(ResponseStatus::OK, {}, "GULL42"));
    WindowManager::Show<CrossLinkWindow>();
    RunUntil([] { return Shows("GULL42"); });
    WindowManager::HideCurrent();

    Answer("Player/CompleteLinkAccount", CompleteLinkAccountResponse(ResponseStatus::OK, "secret-far"));
    // The key opens the same window class in its other layout, where a code is entered.
    WindowManager::Show<CrossLinkWindow>({}, {.windowKey = "CrossLinkEntryWindow"});
    RunSeconds(2);
    TapOn("Submit");
    RunSeconds(1);
    EXPECT_EQ(Count("Player/CompleteLinkAccount"), 0) << "No id was typed";
    World::Find<InputField>()->SetText("7");
    TapOn("Submit");
    // The fake user is the part of the token after "secret-", so "secret-far" makes the platform
    // account belong to "far".
    RunUntil([&] { return accounts.platformOwner == "far"; });
}

// One choice between two saves, with the state expected afterwards: the signed-in user, the user
// who owns the platform account, and the tokens with which saves were disabled, in order.
struct Collision {
    const char* name;
    AccountResolutionSaveType choice;
    /// The operation that fails once the player has chosen.
    std::string failing;
    std::string user;
    std::string platformOwner;
    Names disabled;
};

// GoogleTest takes the test's name from this through PrintToStringParamName, so names must be
// unique and made of letters, digits or underscores.
void PrintTo(const Collision& collision, std::ostream* out) {
    *out << collision.name;
}

class CollisionTest : public RecoveryTest, public testing::WithParamInterface<Collision> {};

TEST_P(CollisionTest, ASaveIsDisabledOnlyOnceTheOtherIsSafe) {
    const Collision& given = GetParam();
    StartOnline();
    accounts.platformSignedIn = true;
    // Another user already owns the platform account, so linking the guest collides and leads to
    // the choice of saves.
    accounts.platformOwner = "owner";
    Answer("Player/SaveMetadata", SaveMetadataResponse(ResponseStatus::OK, SaveMetadata{.name = "Wren"}));
    Answer("Player/SaveMetadata", SaveMetadataResponse(ResponseStatus::OK, SaveMetadata{.name = "Tansy"}));
    WindowManager::Show<AccountLinkWindow>();
    RunSeconds(2);
    TapOn("Link");
    TapOn("Resolve");
    RunUntil([] { return Shows("Wren") && Shows("Tansy"); });

    // Running out of codes is a state of the accounts and not a planned outcome, so this case is
    // set up by the count.
    accounts.codesLeft = given.failing == "code" ? 0 : 100;
    accounts.failures[given.failing] = {FakeAccounts::Outcome::Fault};
    const Handle<AccountResolutionHandler> scene = World::Find<AccountResolutionHandler>();
    scene->SaveSelected(given.choice);
    // Only the first choice may count. These two repeat it and contradict it while the first is
    // still being carried out.
    scene->SaveSelected(AccountResolutionSaveType::Current);
    scene->SaveSelected(AccountResolutionSaveType::Remote);
    ComeBackFromReload();

    Names disabled;
    for (const ReceivedRequest& request : server.received) {
        if (request.path == "Player/SetSaveAsDisabled") {
            const std::string authorization = request.Header("authorization");
            // The token follows the scheme and a space, and it tells whose save was disabled.
            // Without a space, npos + 1 wraps to 0 and the whole header is kept.
            disabled.push_back(authorization.substr(authorization.find(' ') + 1));
        }
    }
    EXPECT_EQ(disabled, given.disabled);
    EXPECT_EQ(auth->user, given.user);
    EXPECT_EQ(accounts.platformOwner, given.platformOwner);
}

using enum AccountResolutionSaveType;
// On success the save that was not chosen is disabled, with its own user's token: keeping guest1
// sends "secret-owner". In the failing cases nothing is disabled, and both the user and the
// platform's owner stay as they were.
INSTANTIATE_TEST_SUITE_P(Choices, CollisionTest,
                         testing::Values(Collision{"KeepCurrent", Current, "", "guest1", "guest1", {"secret-owner"}},
                                         Collision{"KeepRemote", Remote, "", "owner", "owner", {"secret-guest1"}},
                                         Collision{"LinkFails", Current, "link", "guest1", "owner", {}},
                                         Collision{"UnlinkFails", Current, "unlink", "guest1", "owner", {}},
                                         Collision{"SignInFails", Remote, "credential", "guest1", "owner", {}},
                                         Collision{"NoCredential", Remote, "code", "guest1", "owner", {}}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Velmor
