/*
 * Brings up the online client for a test and holds the steps that tests share. The constructor
 * sets the address and version, provides the local authentication, loads the design data and the
 * client's objects, and routes three global errors into `events`. SignIn gets a user from the
 * authentication service, and LogIn builds on it to install the server's save. Both need frames to
 * be run, and Settle does that until no request is pending.
 */
#include "tests/client/server/OnlineTest.h"

#include <chrono>
#include <thread>

#include "client/frame/save/SaveManager.h"
#include "client/server/RequestTaskQueueManager.h"
#include "client/server/login/AuthManager.h"
#include "client/server/login/LoginManager.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "engine/base/StateEvent.h"
#include "engine/logic/board/GridLogicHelper.h"
#include "platform/services/Service.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {

OnlineTest::OnlineTest()
    : m_events(CallEventState::CallEvents, true),
      m_staticInstances(SaveData<>::ThrowErrorIfStaticInstanceUsed, false),
      m_drift(TimeWrapper::TimedriftSeconds, 0) {
    Settings().UseLocalServer(server.Address());
    // The member `server` was made with the same version, so it counts as an exact match.
    Settings().m_engineVersion = ClientVersion;
    Settings().m_isTestMode = false;
    server.ServeThisRun();
    Service<Authentication>::Provide(auth);

    AddTestDesign();
    PlayerSettings::Init();
    Load({"StateManager", "EventSystemController", "SceneLoader", "LoadingScreen", "TooltipManager"});
    ValidationRequestCallbackHandler::OnUnhandledError->Add(this, Note("unhandled"));
    ValidationRequestCallbackHandler::OnSaveOutOfSyncError->Add(this, Note("out of sync"));
    ValidationRequestCallbackHandler::OnNotLoggedInError->Add(this, Note("not logged in"));
}

OnlineTest::~OnlineTest() {
    // The client's objects go first, then the saves, and last the design data.
    world.reset();
    PlayerSave::UnloadInstances();
    BaseData<>::ResetAll();
}

Ref<GridItem> OnlineTest::Put(PlayerSave& save, int designId, Point position) {
    GridTileItems& items = save.gridSaveData->gridTileItems;
    const Ptr<const GridItemData> design = GridItemData::GetInstance(designId);
    // value() throws if the item's tiles cannot be found from this position, so a bad position
    // ends the test here.
    const GridTileList tiles = Tile(position).TryGetMultiTilesByOffset(design->GetDefaultPositionOffset()).value();
    const Ref<GridItem> item =
        GridLogicHelper::DebugInstantiateGridItem(items, design, tiles, *save.missionSaveData->MissionContainer);
    // The map grows with each item put on it, so items placed one after another get different ids.
    item->Id = std::ssize(items) + 1;
    item->PutOn(items);
    return item;
}

std::string OnlineTest::ShownTooltip() {
    const Tooltip& tooltip = *TooltipManager::Instance()->m_globalTooltip;
    return tooltip.IsShowing() ? tooltip.Message() : "";
}

std::string OnlineTest::Token() {
    return AuthManager::GetTokenAsync(false).Result();
}

void OnlineTest::SignIn() {
    Await(AuthManager::Instance()->Initialize());
    const TaskSource<bool> signedIn;
    LoginManager::AuthLoginAnonymous([signedIn](bool success) { signedIn.SetResult(success); });
    ASSERT_TRUE(Await(signedIn.GetTask()));
    RunFrames(3);
}

void OnlineTest::LogIn() {
    SignIn();
    // Token() is evaluated for each check, so a token that was renewed meanwhile is accepted and
    // the old one is not.
    server.acceptsToken = [](const std::string& token) { return token == Token(); };
    LoginManager::ServerLogin([](bool success, Ptr<const PlayerLoginResponse> answer) {
        // A failed assertion leaves only this callback. The check for a loaded save after Settle
        // is what stops LogIn, also when the callback never ran.
        ASSERT_TRUE(success);
        SaveManager::LoadLocalSaveAndSetSaveFromLoginResponse(*answer, [](bool, const std::string&) {});
    });
    Settle();
    ASSERT_TRUE(SaveManager::Loaded());
    server.received.clear();
}

void OnlineTest::Settle() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // At least one frame runs before the first check, so work that only starts in a frame gets its
    // chance.
    do {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "A request is stuck";
        RunFrames();
        // The answers come over real sockets, so frames alone are not enough and some real time
        // has to pass.
        std::this_thread::sleep_for(200us);
    } while (ValidationRequestCallbackHandler::Instance()->OnGoingRequests() ||
             RequestTaskQueueManager::HasRequestQueued());
}

} // namespace Velmor
