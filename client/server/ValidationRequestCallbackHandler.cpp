/*
 * Collects the tasks of sent requests and, once per frame, turns the finished ones into callbacks,
 * events or recovery steps. HandleRequests first sorts the pending requests into successes and
 * errors, applying any alliance an answer carries, and then runs the success callbacks before it
 * routes the errors. Each handled callback is marked as succeeded or failed, which is the report
 * that the request queue waits for before it starts another. The same pass also runs ahead of an
 * offline save, and m_isHandling keeps that from re-entering a pass under way.
 */
#include "client/server/ValidationRequestCallbackHandler.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/recovery/ServerResolutionHandler.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/LoadingScreen.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/RequestTaskQueueManager.h"
#include "client/server/login/AuthManager.h"
#include "client/server/offline/OfflineClients.h"
#include "client/server/online/OnlineClients.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Lists.h"
#include "core/ScopedValue.h"
#include "core/Type.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

using Dispatcher = ValidationRequestCallbackHandler;

void InstallClients() {
    const KettlewickConfigurationScriptable& configuration = Configuration();
    if (!configuration.IsOnline()) {
        InstallOfflineClients();
        return;
    }
    const float timeout =
        configuration.m_isTestMode ? configuration.m_connectionTimeoutDebug : configuration.m_connectionTimeout;
    InstallOnlineClients({MakeRef<HttpClient>(Dispatcher::Uri(), TimeSpan::FromSeconds(timeout))});
}

/// A caller without an error callback cannot undo what it has predicted, so the save has to be fetched again.
void RouteRefusal(const RequestCallback<>& callback, const BaseResponse& answer) {
    if (callback.HasErrorCallback()) {
        // The row version is lowered first, so the error callback already runs with the value from
        // before the request.
        callback.rowVersionRaise.TakeBack();
        callback.InvokeErrorCallBack();
    } else {
        Dispatcher::OnSaveOutOfSyncError->Raise(answer);
    }
}

void RouteFailure(const RequestCallback<>& callback) {
    // SortFinished files a request as an error only if it has an answer, so the pointer is used
    // without a check.
    const Ref<BaseResponse> answer = callback.GetResponse<BaseResponse>();
    if (answer->status != ResponseStatus::HTTPERROR) {
        Log::Error(Format("RequestCallback request failed with status {0} {1}: {2}", answer->status, "DebugMessage",
                          answer->DebugMessage.value_or("")));
    }
    // The status decides who hears of the failure. A VALIDATIONERROR goes to the request's own
    // error callback if there is one, while SAVE_ROWVERSIONOUTOFSYNC and NOTLOGGEDINERROR raise
    // their events and leave that callback uncalled. The two HTTP errors and the default call it
    // first and then go on to recovery or to the event for unhandled errors.
    switch (answer->status) {
        case ResponseStatus::VALIDATIONERROR:
        case ResponseStatus::ALLIANCE_ROWVERSIONOUTOFSYNC:
        case ResponseStatus::ALLIANCE_ALREADY_UPDATED: RouteRefusal(callback, *answer); break;
        case ResponseStatus::NOTLOGGEDINERROR:
            AuthManager::Instance()->HasLoggedIn = false;
            Dispatcher::OnNotLoggedInError->Raise(*answer);
            break;
        case ResponseStatus::SAVE_ROWVERSIONOUTOFSYNC: Dispatcher::OnSaveOutOfSyncError->Raise(*answer); break;
        case ResponseStatus::HTTPERROR:
            callback.InvokeErrorCallBack();
            ServerResolutionHandler::Resolve(ResolutionReason::TimeOut);
            break;
        case ResponseStatus::HTTPERROR_MAINTENANCE:
            callback.InvokeErrorCallBack();
            ServerResolutionHandler::Resolve(ResolutionReason::ServerMaintenance);
            break;
        default: callback.InvokeErrorCallBack(); Dispatcher::OnUnhandledError->Raise(*answer);
    }
}

} // namespace

void ValidationRequestCallbackHandler::Describe(Type<ValidationRequestCallbackHandler>& type) {
    type.Base<Component>();
}

Handle<ValidationRequestCallbackHandler> ValidationRequestCallbackHandler::Instance() {
    Construct();
    return *s_instance;
}

void ValidationRequestCallbackHandler::Construct() {
    if (s_instance->Identity()) {
        return;
    }
    const Handle<SceneObject> object = SceneObject::Create("ValidationRequestCallbackHandler");
    object->KeepAcrossScenes();
    *s_instance = object->Add<ValidationRequestCallbackHandler>();
    // The instance is stored by now, so a Construct call made while the clients are being
    // installed returns at once instead of building a second dispatcher.
    SaveManager::OnBeforeOfflineSave->Add(&**s_instance, &Dispatcher::DeliverFinishedAnswers);
    InstallClients();
}

std::string ValidationRequestCallbackHandler::Uri() {
    return Configuration().CurrentURL();
}

void ValidationRequestCallbackHandler::ErrorDebugMessage(const std::exception& e, std::string_view additionalInfo) {
    // An exception thrown with std::throw_with_nested also derives from std::nested_exception,
    // which the cast finds. Its pointer is null if nothing was being handled at the time, hence
    // the second test.
    const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
    const std::string inner = nested && nested->nested_ptr() ? MessageOf(nested->nested_ptr()) : "";
    Log::Error(Format("{0}\n{1}\n{2}", additionalInfo, e.what(), inner));
}

void ValidationRequestCallbackHandler::StoreAllianceId(int allianceId) {
    const int stored = PlayerSettings::AllianceID();
    if (stored == allianceId) {
        return;
    }
    // A stored -1 stands for no alliance. Going from -1 to 12 is silent, going from 5 to 12 shows
    // the message, and 12 to 12 has returned above.
    if (stored != -1) {
        TooltipManager::GlobalMessage(TooltipLocalizations::AllianceRemoved());
    }
    PlayerSettings::SetAllianceID(allianceId);
}

void ValidationRequestCallbackHandler::ApplyAlliance(const Ref<Alliance>& alliance) {
    // The ids are written only when they differ, but the alliance object is replaced below in
    // either case, so changes within the same alliance arrive too.
    if (PlayerSettings::AllianceID() != alliance->Id) {
        StoreAllianceId(alliance->Id);
        SaveData<PlayerData>::Instance().allianceId = alliance->Id;
    }
    AllianceSaveData& section = SaveData<AllianceSaveData>::Instance();
    if (Configuration().IsOnline()) {
        // The server's alliance replaces the stored one that was set aside; offline the one played is a stand-in.
        section.setAside = nullptr;
    }
    section.SetAlliance(alliance);
    if (alliance->MultiplayerAlliance()) {
        MissionLogic::CompleteAllianceJoinMission(*SaveData<MissionSaveData>::Instance().MissionContainer);
    }
}

void ValidationRequestCallbackHandler::AddRequest(RequestTask requestTask) {
    // The clock starts at registration, so time spent waiting in the request queue counts towards
    // a slow response.
    m_requests.push_back(MakeRef<PendingRequest>(std::move(requestTask), FrameTime::Monotonic()));
}

void ValidationRequestCallbackHandler::OnStart() {
    if (*s_instance != this) {
        Log::Info("ValidationRequestCallbackHandler already exists!");
        Owner()->Destroy();
    }
}

void ValidationRequestCallbackHandler::Update() {
    // The queue goes first, so an answer handled further down lets this method start the next
    // request in the following frame at the earliest.
    RequestTaskQueueManager::ProcessQueueOnce();
    if (!m_requests.empty()) {
        HandleRequests();
    }
}

void ValidationRequestCallbackHandler::DeliverFinishedAnswers() {
    // A callback may send a request of its own.
    constexpr int MaxPasses = 8;
    // A pass does not wait for running tasks; it delivers what has finished. The limit keeps
    // callbacks that go on sending requests from holding up the save without end.
    for (int pass = 0; pass < MaxPasses && !m_isHandling && OnGoingRequests(); ++pass) {
        HandleRequests();
    }
}

void ValidationRequestCallbackHandler::HandleRequests() {
    const ScopedValue handling(m_isHandling, true);
    m_successRequests.clear();
    m_errorRequests.clear();
    // The loop runs over a copy, because SortFinished may erase from m_requests.
    for (const Ref<PendingRequest>& request : Requests(m_requests)) {
        if (request->task.IsCompleted()) {
            SortFinished(request);
        } else {
            NoteIfSlow(request);
        }
    }
    for (const Ref<PendingRequest>& request : m_successRequests) {
        // The request leaves the pending list and its success is reported before the callback
        // runs. A callback that throws is therefore not called again in a later pass, and the
        // queue has still had its report.
        const Ref<RequestCallback<>> callback = Take(request);
        callback->SetRequestCallbackSuccess();
        callback->InvokeSuccessCallBack();
    }
    for (const Ref<PendingRequest>& request : m_errorRequests) {
        const Ref<RequestCallback<>> callback = Take(request);
        callback->SetRequestCallbackFailed();
        RouteFailure(*callback);
    }
}

void ValidationRequestCallbackHandler::NoteIfSlow(const Ref<PendingRequest>& request) {
    const double elapsed = FrameTime::Monotonic() - request->registeredAt;
    // The elapsed time must exceed the limit, and a request already noted is not added twice, so
    // the screen is shown once for each slow request.
    if (elapsed > Configuration().m_slowResponseTime && !Contains(m_slowRequests, request)) {
        m_slowRequests.push_back(request);
        LoadingScreen::Show();
    }
}

void ValidationRequestCallbackHandler::SortFinished(const Ref<PendingRequest>& request) {
    // With two slow requests, the first to finish leaves one in the list and the screen stays; the
    // second empties it and hides the screen. A request that was never slow erases nothing and so
    // cannot hide it.
    if (std::erase(m_slowRequests, request) > 0 && m_slowRequests.empty()) {
        LoadingScreen::Hide();
    }
    // A task that failed, or whose request the queue skipped with a null result, is dropped
    // without a callback. The order matters, since asking a failed task for its result throws.
    if (!request->task.IsSucceeded() || !request->task.Result()) {
        std::erase(m_requests, request);
        return;
    }
    OnAnswerArrived->Raise();
    const Ref<BaseResponse> answer = request->task.Result()->GetResponse<BaseResponse>();
    // This happens ahead of the callbacks, so they find the new alliance in place, and it applies
    // to answers with an error status as well.
    if (answer && answer->alliance && SaveManager::Loaded()) {
        // An alliance that cannot be installed would otherwise end this pass, and every later one.
        Guarded(this, [&] { ApplyAlliance(answer->alliance); });
    }
    (!answer || answer->status == ResponseStatus::OK ? m_successRequests : m_errorRequests).push_back(request);
}

Ref<RequestCallback<>> ValidationRequestCallbackHandler::Take(const Ref<PendingRequest>& request) {
    std::erase(m_requests, request);
    return request->task.Result();
}

} // namespace Velmor
