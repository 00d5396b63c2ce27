/*
 * Carries a reload across a scene change: the request is stored in s_reload, the reload scene is
 * loaded, and ReloadGameState works through it there. Depending on the flags it logs in, fetches a
 * save, installs what the server sent or falls back on the local save, and then returns to the
 * previous scene. If no save is loaded in the end, ServerResolutionHandler takes over. While
 * online, writing to disk is blocked from the request until the outcome is known.
 */
#include "client/frame/recovery/ReloadScene.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/recovery/ServerResolutionHandler.h"
#include "client/frame/save/SaveManager.h"
#include "client/server/login/AuthManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "engine/save/PlayerSave.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

using FetchState = ReloadScene::FetchFromServerState;

/// Long enough for the progress text to be read.
constexpr float PauseSeconds = 1;

// Kept outside the scene object, because the request is made in one scene and carried out in
// another.
struct Reload {
    bool isRequested = false;
    FetchState fetchState = FetchState::None;
    Ref<PlayerSave> serverSave;
    AssetReference previousScene;
};

PerRun<Reload> s_reload;

// The states are bit flags. LoginAndFetchSave is 6 and so includes Login (6 & 4 = 4) and FetchSave
// (6 & 2 = 2), while Login alone does not include FetchSave (4 & 2 = 0).
bool Includes(FetchState step) {
    return (static_cast<int>(s_reload->fetchState) & static_cast<int>(step)) != 0;
}

/// A request that could not even be sent reads as a failure like any other.
template <class T>
Ref<T> AnswerOf(const WaitForRequest<T>& request) {
    try {
        return request.Response();
    } catch (const std::exception& error) {
        return MakeRef<T>(ResponseStatus::UNHANDLEDERROR, std::string(error.what()));
    }
}

void ReplaceWithServerSave() {
    const bool saveOnFocusLost = SceneLoader::SaveOnFocusLost();
    // Losing focus in the middle of the swap must not trigger a save. The earlier setting is put
    // back afterwards, whatever it was.
    SceneLoader::SetSaveOnFocusLost(false);
    SaveManager::SetCanSaveToDisk(true);
    Guarded(nullptr, [] { SaveManager::SetSave(std::exchange(s_reload->serverSave, nullptr)); });
    SceneLoader::SetSaveOnFocusLost(saveOnFocusLost);
}

} // namespace

void ReloadScene::Describe(Type<ReloadScene>& type) {
    type.Base<DetourScene>().Field("m_loadingText", &ReloadScene::m_loadingText);
}

void ReloadScene::LoginAndGetSaveFromServerAndLoad() {
    _InternalLoad(FetchState::LoginAndFetchSave, nullptr);
}

void ReloadScene::LoginAndLoad() {
    _InternalLoad(FetchState::Login, nullptr);
}

void ReloadScene::Load(Ref<PlayerSave> serverSave) {
    _InternalLoad(FetchState::None, std::move(serverSave));
}

// The flag alone is not enough. If the loader drops the request, isRequested stays set although no
// reload will happen; the second condition then lets a new request through.
bool ReloadScene::IsUnderWay() {
    return s_reload->isRequested && (IsChangingScene() || Is<ReloadScene>(CurrentInitBehaviour()));
}

void ReloadScene::_InternalLoad(FetchFromServerState fetchState, Ref<PlayerSave> serverSave) {
    if (IsUnderWay()) {
        return;
    }
    *s_reload = {true, fetchState, std::move(serverSave), SceneLoader::CurrentSceneRef()};
    // The request is stored before this call, while CurrentSceneRef() still names the scene to
    // return to.
    LeaveFor(SceneLoader::Instance()->m_reloadSceneRef);
    if (Configuration().IsOnline()) {
        SaveManager::SetCanSaveToDisk(false);
    } else {
        // There is no better copy anywhere, so this one is kept, now and all through the reload.
        Guarded(nullptr, SaveManager::Save);
    }
}

Routine ReloadScene::InitializeScene() {
    // Runs as a routine of its own, so the scene finishes initializing and can show progress while
    // the server is being asked.
    StartRoutine(ReloadGameState());
    return DetourScene::InitializeScene();
}

Routine ReloadScene::ReloadGameState() {
    ShowProgress(NonGameplayLocalizations::LoadingBackupSave());
    co_await Seconds(PauseSeconds);

    if (Includes(FetchState::Login)) {
        co_await LoginServer();
    }
    if (Includes(FetchState::FetchSave) && !s_reload->serverSave) {
        co_await GetSaveFromServer();
    }
    if (s_reload->fetchState != FetchState::None) {
        co_await Seconds(PauseSeconds);
    }

    if (s_reload->serverSave) {
        ReplaceWithServerSave();
    } else if (!Includes(FetchState::FetchSave)) {
        // No fetch was asked for, so the save in memory remains good and may be written again. If
        // a fetch was asked for and brought nothing, this is skipped and an earlier block stays in
        // place.
        SaveManager::SetCanSaveToDisk(true);
    }
    if (!SaveManager::Loaded()) {
        co_await LoadLocalSave();
    }

    // Cleared before leaving, so that a new reload can be requested from here on. The copy keeps
    // the previous scene for ReturnTo.
    const Reload finished = std::exchange(*s_reload, {});
    if (!SaveManager::Loaded()) {
        ServerResolutionHandler::Resolve(ResolutionReason::ServerLoginFail);
        co_return;
    }
    ShowProgress(GeneralLocalizations::Travelling());
    ReturnTo(finished.previousScene);
}

Routine ReloadScene::LoginServer() {
    ShowProgress(NonGameplayLocalizations::LoggingOntoServer());
    const auto request = PlayerInitializationValidationWrapper::WaitForLogin();
    co_await request.WaitForResponse();
    if (AuthManager::SignedIn()) {
        AuthManager::GetTokenAsync(true);
    }
    co_await NextFrame();

    const Ref<PlayerLoginResponse> answer = AnswerOf(request);
    if (answer->status != ResponseStatus::OK) {
        Log::Error(
            Format("Tried to resolve NotLoggedIn error by fetching logging in, recieved error {0} with message "
                   "\"{1}\" when trying to login.",
                   answer->status, answer->DebugMessage.value_or("")));
        co_return;
    }
    // May be null. ReloadGameState then fetches the save separately if the request includes that
    // step.
    s_reload->serverSave = answer->playerSave;
    if (Configuration().IsOnline()) {
        AuthManager::Instance()->HasLoggedIn = true;
    }
}

Routine ReloadScene::GetSaveFromServer() {
    ShowProgress(NonGameplayLocalizations::FetchingSave());
    const auto request = PlayerInitializationValidationWrapper::WaitForPlayerSave();
    co_await request.WaitForResponse();

    const Ref<PlayerSaveResponse> answer = AnswerOf(request);
    if (answer->status != ResponseStatus::OK) {
        Log::Error(
            Format("Tried to resolve unhandled error by fetching new save, recieved error {0} with message "
                   "\"{1}\" when trying to fetch new save.",
                   answer->status, answer->DebugMessage.value_or("")));
        co_return;
    }
    s_reload->serverSave = answer->playerSave;
}

Routine ReloadScene::LoadLocalSave() {
    // Turns the callback into something the routine can wait for. The success flag is dropped,
    // because ReloadGameState checks SaveManager::Loaded() afterwards.
    const TaskSource<> done;
    SaveManager::LoadLocalSaveAndSetSaveFromLoginResponse(PlayerLoginResponse(ResponseStatus::OK),
                                                          [done](bool, const std::string&) { done.SetResult(); });
    co_await done.GetTask();
}

void ReloadScene::ShowProgress(const std::string& text) const {
    m_loadingText->SetText(text + "...");
}

} // namespace Velmor
