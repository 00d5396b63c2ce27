/*
 * Builds, stamps and sends requests, and joins their answers to callbacks. The Send... methods
 * pass the message from SetupRequestMessage to Send as a task, so an error while a token is
 * fetched surfaces in the response's task. Endpoint calls take the longer path: ServeOnline queues
 * them, and on their turn the record is stamped and posted, and Answer reads the envelope. The
 * methods share m_clientData, which Initialize must have filled before anything is sent.
 */
#include "client/server/online/HTTPServiceClient.h"

#include "client/frame/services/AnalyticsManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/login/AuthManager.h"
#include "core/Format.h"
#include "engine/base/TimeWrapper.h"
#include "platform/scene/Log.h"

namespace Velmor {

Task<HttpRequest> HTTPServiceClient::SetupRequestMessage(std::string requestUri, HttpMethod method,
                                                         std::optional<std::string> content, bool includeToken,
                                                         std::optional<std::string> manualToken) {
    // Comes first because the next line moves `requestUri` away. It also counts requests that
    // later fail to go out.
    AnalyticsManager::Instance()->LogEvent("server_request", "method", Format("{0}_{1}", requestUri, method));
    HttpRequest message{method, std::move(requestUri), std::move(content), std::nullopt};
    if (!includeToken) {
        co_return message;
    }
    // A manual token is taken as it is, even when empty; only the fetched one is tested. Without
    // `includeToken` neither is looked at.
    if (manualToken) {
        message.bearerToken = std::move(manualToken);
    } else if (std::string token = co_await AuthManager::GetTokenAsync(false); !token.empty()) {
        message.bearerToken = std::move(token);
    } else {
        // This is logged, not thrown: the message is still returned, without a bearer token. The
        // path is read from `message` because `requestUri` has been moved.
        Log::Error(Format("There is no token for the request {0}", message.path));
    }
    co_return message;
}

// The body is read as a JSON string, not taken over raw.
RequestTask HTTPServiceClient::CreateRequestCallbackStringResponseAsync(SentRequest request,
                                                                        Reply<std::string> successCallback,
                                                                        Reply<std::string> errorCallback) {
    return CreateRequestCallbackGenericResponseAsync(std::move(request), std::move(successCallback),
                                                     std::move(errorCallback));
}

SentRequest HTTPServiceClient::SendPostJsonRequest(std::string requestUri,
                                                   const Ref<BaseValidationData>& objectToSerialize,
                                                   bool increaseRowVersion) const {
    // Writes into the caller's own record, which must not be null. The row version is read before
    // `Make` runs, so the number sent does not include this request's raise, and both stamps must
    // be set before SendJson prints the record.
    objectToSerialize->SRV = PlayerSettings::PlayerSaveRowVersion();
    objectToSerialize->UTC = TimeWrapper::GetLocalUtcOffset();
    const RowVersionRaise raise = increaseRowVersion ? RowVersionRaise::Make() : RowVersionRaise();
    return {SendJson(std::move(requestUri), objectToSerialize, true), raise};
}

// Sends the object without stamps. A call with two arguments lands here even for a
// BaseValidationData, since the stamping overload needs the third.
SentRequest HTTPServiceClient::SendPostJsonRequest(std::string requestUri, Ref<const Object> objectToSerialize) const {
    return SendJson(std::move(requestUri), std::move(objectToSerialize), true);
}

// Neither stamps the record nor carries a raise; it differs from the overload above in leaving out
// the token.
SentRequest HTTPServiceClient::SendPostJsonRequest_NoToken(std::string requestUri,
                                                           const Ref<BaseValidationData>& objectToSerialize) const {
    return SendJson(std::move(requestUri), objectToSerialize, false);
}

SentRequest HTTPServiceClient::SendPostRequest(std::string requestUri, std::optional<std::string> content) const {
    return Send(SetupRequestMessage(std::move(requestUri), HttpMethod::POST, std::move(content), true));
}

SentRequest HTTPServiceClient::SendPostRequest_SpecifyToken(std::string requestUri, std::string token,
                                                            std::optional<std::string> content) const {
    // `includeToken` has to be true, or the given token would be ignored.
    return Send(
        SetupRequestMessage(std::move(requestUri), HttpMethod::POST, std::move(content), true, std::move(token)));
}

SentRequest HTTPServiceClient::SendGetRequest(std::string requestUri) const {
    return Send(SetupRequestMessage(std::move(requestUri), HttpMethod::GET, std::nullopt, true));
}

SentRequest HTTPServiceClient::SendGetRequest_SpecifyToken(std::string requestUri, std::string token) const {
    return Send(SetupRequestMessage(std::move(requestUri), HttpMethod::GET, std::nullopt, true, std::move(token)));
}

SentRequest HTTPServiceClient::SendGetRequest_NoToken(std::string requestUri) const {
    return Send(SetupRequestMessage(std::move(requestUri), HttpMethod::GET, std::nullopt, false));
}

RequestTask HTTPServiceClient::ServeOnline(EndpointCall call) const {
    // Stamping waits inside the closure until the turn comes, so the record gets the row version
    // of that moment and not that of the call. `self` keeps the client alive for the wait.
    return RequestTaskQueueManager::QueueRequest([call = std::move(call), self = Keep(this)] {
        return Answer(self->SendPostJsonRequest(call.endpoint.Path(), call.record, call.endpoint.RaisesRowVersion()),
                      call);
    });
}

RequestTask HTTPServiceClient::Answer(SentRequest request, EndpointCall call) {
    const Ref<BaseResponse> answer =
        co_await AnswerReading::ReadEnvelope(request.response, call.envelope, call.endpoint.Required());
    const Ref<RequestCallback<>> callback = call.complete(answer);
    // The raise is attached whatever the answer's status, so whoever handles the callback also
    // learns of it after a failure.
    callback->rowVersionRaise = request.raise;
    co_return callback;
}

// A member coroutine holds just a plain `this`, and m_clientData is read after the first await, so
// the client must still exist then.
Task<HttpResponse> HTTPServiceClient::Send(Task<HttpRequest> message) const {
    HttpRequest request = co_await message;
    co_return co_await m_clientData.httpClient->Send(std::move(request));
}

Task<HttpResponse> HTTPServiceClient::SendJson(std::string requestUri, Ref<const Object> body,
                                               bool includeToken) const {
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultSettings();
    Writer writer(settings);
    // GetType gives the class at run time, so the members of a derived record are written although
    // `body` is a Ref to Object.
    writer.WriteObject(body->GetType(), *body);
    co_return co_await Send(
        SetupRequestMessage(std::move(requestUri), HttpMethod::POST, PrintJson(writer.Root()), includeToken));
}

} // namespace Velmor
