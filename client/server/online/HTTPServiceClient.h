#pragma once

#include "client/server/RequestTaskQueueManager.h"
#include "client/server/ValidationWrapper.h"
#include "client/server/online/AnswerReading.h"
#include "engine/protocol/BaseValidationData.h"
#include "platform/net/HttpClient.h"

namespace Velmor {

/// What all online clients share. The login sets its address to that of the server which it has chosen.
struct SharedHTTPServiceClientData {
    Ref<HttpClient> httpClient;
};

/// A request on its way, and what it has added to the row version.
struct SentRequest {
    SentRequest(Task<HttpResponse> response, RowVersionRaise raise = {})
        : response(std::move(response)), raise(std::move(raise)) {}

    Task<HttpResponse> response;
    RowVersionRaise raise;
};

/// The base of every online client. It stamps requests, sends them with the player's token, and turns whatever comes
/// back, or does not, into a RequestCallback.
class HTTPServiceClient : public Object, public IServiceClient<SharedHTTPServiceClientData> {
public:
    void Initialize(SharedHTTPServiceClientData clientData) override { m_clientData = std::move(clientData); }

    /// With `includeToken` and no `manualToken` it asks for the signed-in player's, and fails if there is nobody.
    static Task<HttpRequest> SetupRequestMessage(std::string requestUri, HttpMethod method,
                                                 std::optional<std::string> content, bool includeToken,
                                                 std::optional<std::string> manualToken = std::nullopt);

    /// Reads an envelope. A failure of the transfer, an HTTP error or unreadable JSON becomes its status.
    template <std::derived_from<BaseResponse> T>
    static RequestTask CreateRequestCallbackBaseResponseAsync(SentRequest request, Reply<T> successCallBack,
                                                              Reply<T> errorCallBack = {}) {
        const Ref<BaseResponse> answer = co_await AnswerReading::ReadEnvelope(request.response, EnvelopeClass::Of<T>());
        const auto callback = RequestCallback<T>::Create(successCallBack, errorCallBack, Cast<T>(answer));
        callback->rowVersionRaise = request.raise;
        co_return callback;
    }

    /// Reads a plain JSON value. After any failure it is `T{}`, and still counts as a success.
    template <class T>
    static RequestTask CreateRequestCallbackGenericResponseAsync(SentRequest request, Reply<T> successCallback,
                                                                 Reply<T> errorCallback = {}) {
        const Ref<T> answer = MakeRef<T>();
        co_await AnswerReading::ReadPlainValue(request.response, [answer](std::string_view json) {
            *answer = FromJson<T>(json, JsonDefaultSettings::GetDefaultSettings());
        });
        co_return RequestCallback<T>::Create(successCallback, errorCallback, answer);
    }

    static RequestTask CreateRequestCallbackStringResponseAsync(SentRequest request, Reply<std::string> successCallback,
                                                                Reply<std::string> errorCallback = {});

protected:
    /// A game action. When its turn comes it is stamped and posted; then its envelope is read.
    template <std::derived_from<BaseResponse> T>
    RequestTask Post(const char* path, const Ref<BaseValidationData>& record, const Reply<T>& success,
                     const Reply<T>& error = {}) const {
        return Queue<T>([=, self = Keep(this)] { return self->SendPostJsonRequest(path, record, true); }, success,
                        error);
    }

    /// Queues the call of an endpoint, as `Post` does, whatever the classes of its record and its answer.
    RequestTask ServeOnline(EndpointCall call) const;

    /// Calls `send` when its turn comes, and reads the envelope.
    template <std::derived_from<BaseResponse> T>
    static RequestTask Queue(const std::function<SentRequest()>& send, const Reply<T>& success,
                             const Reply<T>& error = {}) {
        return RequestTaskQueueManager::QueueRequest(
            [=] { return CreateRequestCallbackBaseResponseAsync<T>(send(), success, error); });
    }

    // These send at once and never throw: a failure is that of the response's task.
    /// Stamps the envelope with the row version and the hour offset.
    SentRequest SendPostJsonRequest(std::string requestUri, const Ref<BaseValidationData>& objectToSerialize,
                                    bool increaseRowVersion) const;
    SentRequest SendPostJsonRequest(std::string requestUri, Ref<const Object> objectToSerialize) const;
    SentRequest SendPostJsonRequest_NoToken(std::string requestUri,
                                            const Ref<BaseValidationData>& objectToSerialize) const;
    SentRequest SendPostRequest(std::string requestUri, std::optional<std::string> content = std::nullopt) const;
    SentRequest SendPostRequest_SpecifyToken(std::string requestUri, std::string token,
                                             std::optional<std::string> content = std::nullopt) const;
    SentRequest SendGetRequest(std::string requestUri) const;
    SentRequest SendGetRequest_SpecifyToken(std::string requestUri, std::string token) const;
    SentRequest SendGetRequest_NoToken(std::string requestUri) const;

    SharedHTTPServiceClientData m_clientData;

private:
    static RequestTask Answer(SentRequest request, EndpointCall call);

    Task<HttpResponse> Send(Task<HttpRequest> message) const;
    Task<HttpResponse> SendJson(std::string requestUri, Ref<const Object> body, bool includeToken) const;
};

/// The online client of a feature's interface: it posts every operation that the interface declares as an endpoint.
/// Each `...HttpClient` derives from it, and serves by itself only the few operations that are more than that.
template <class TInterface>
class OnlineClient : public HTTPServiceClient, public TInterface {
public:
    using Interface = TInterface;

protected:
    using TInterface::Post;

    RequestTask Serve(EndpointCall call) override { return ServeOnline(std::move(call)); }
};

} // namespace Velmor
