#pragma once

#include <vector>

#include "client/server/RequestCallback.h"
#include "engine/protocol/BaseResponse.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

using GlobalValidationMessage = Event<const BaseResponse&>;

/// The one place where answers come back into the game, from the server or from the offline backend. Each frame it
/// starts the next queued request, calls back those that succeeded and routes each failure by its status.
class ValidationRequestCallbackHandler final : public Component {
public:
    static void Describe(Type<ValidationRequestCallbackHandler>& type);

    /// Constructs it first, if need be.
    static Handle<ValidationRequestCallbackHandler> Instance();
    /// Makes the dispatcher and installs the clients of the configured backend, unless that has been done in this run.
    static void Construct();
    /// The configured server's primary address.
    static std::string Uri();
    static void ErrorDebugMessage(const std::exception& e, std::string_view additionalInfo);

    /// Stores the alliance's id in the settings, and tells a player who was in another that they no longer are.
    static void StoreAllianceId(int allianceId);
    /// Puts the alliance that an answer carries in place of the client's, as every answer that carries one does.
    static void ApplyAlliance(const Ref<Alliance>& alliance);

    void AddRequest(RequestTask requestTask);
    bool OnGoingRequests() const { return !m_requests.empty(); }

    static inline PerRun<GlobalValidationMessage> OnUnhandledError;
    static inline PerRun<GlobalValidationMessage> OnSaveOutOfSyncError;
    static inline PerRun<GlobalValidationMessage> OnNotLoggedInError;
    /// Its callbacks are about to run, and may change the save.
    static inline PerRun<Event<>> OnAnswerArrived;

private:
    struct PendingRequest {
        RequestTask task;
        double registeredAt = 0;
    };
    using Requests = std::vector<Ref<PendingRequest>>;

    void OnStart() override;
    void Update() override;

    /// Out of turn. It does nothing within a callback.
    void DeliverFinishedAnswers();
    void HandleRequests();
    void NoteIfSlow(const Ref<PendingRequest>& request);
    void SortFinished(const Ref<PendingRequest>& request);
    Ref<RequestCallback<>> Take(const Ref<PendingRequest>& request);

    static inline PerRun<Handle<ValidationRequestCallbackHandler>> s_instance;

    Requests m_requests;
    Requests m_successRequests;
    Requests m_errorRequests;
    /// Those for which the loading screen has been shown.
    Requests m_slowRequests;
    bool m_isHandling = false;
};

} // namespace Velmor
