/*
 * Serves the login and the calls around the player's account and save. Login first asks up to two
 * servers for their version and points the shared HttpClient at the one chosen, so it should
 * precede calls that depend on that address. Login, ServerTime and the calls for a given account
 * are sent without the request queue; the others wait their turn in it. Calls for an account carry
 * that account's token instead of the signed-in player's.
 */
#include "client/server/online/PlayerHttpClient.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/server/online/OnlineClients.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "platform/services/Authentication.h"

namespace Velmor {
namespace {

// Applies to each ping. ChooseServer pings one server after the other, so two silent servers can
// hold up a login for about eight seconds.
constexpr TimeSpan PingTimeout = TimeSpan::FromSeconds(4);

// Registered through Add directly, because this class is not built on OnlineClient, whose
// `Interface` InstallsOnline relies on.
[[maybe_unused]] const bool s_installed = OnlineInstalls::Add<IPlayerInitClient, PlayerHttpClient>();

} // namespace

Task<std::optional<EngineVersion>> PlayerHttpClient::CustomPingServerVersion(std::string url) {
    if (!HttpClient::IsWellFormedAddress(url)) {
        co_return std::nullopt;
    }
    // No token is asked for, since this runs before the login.
    const HttpRequest request = co_await SetupRequestMessage("Version", HttpMethod::GET, std::nullopt, false);
    using Answer = std::optional<EngineVersion>;
    // A client of its own carries the ping, so the shared address stays untouched while servers
    // are tried. The temporary lives to the end of the full expression, and so past the await. As
    // `Answer` is an optional, the T{} left by a failed ping means no version.
    const Ref<RequestCallback<>> callback =
        co_await CreateRequestCallbackGenericResponseAsync<Answer>(HttpClient(url, PingTimeout).Send(request), {});
    // The value is taken straight from the callback, which needs the cast back to its exact class;
    // no success reply was given.
    co_return *Cast<RequestCallback<Answer>>(callback)->GetResponse();
}

// Prefers an equal version to a compatible one, and the primary server to the secondary within
// each. If the primary is merely compatible and the secondary equal, the secondary wins; if both
// are merely compatible, the primary does.
Task<std::optional<std::string>> PlayerHttpClient::ChooseServer() {
    const EngineVersion own = Configuration().m_engineVersion;
    const std::string primaryUrl = Configuration().CurrentURL();
    const std::optional<EngineVersion> primary = co_await CustomPingServerVersion(primaryUrl);
    // Returning here spares the second ping in the ordinary case of a matching primary.
    if (own.Equals(primary)) {
        co_return primaryUrl;
    }

    const std::string secondaryUrl = Configuration().CurrentURL_Secondary();
    const std::optional<EngineVersion> secondary = co_await CustomPingServerVersion(secondaryUrl);
    if (own.Equals(secondary)) {
        co_return secondaryUrl;
    }
    if (own.CompatibleWith(primary)) {
        co_return primaryUrl;
    }
    // None means that neither server suits this build.
    co_return own.CompatibleWith(secondary) ? std::optional(secondaryUrl) : std::nullopt;
}

// Takes its arguments by value, unlike Login, because they must outlast the pings.
RequestTask PlayerHttpClient::ChooseServerAndLogin(Ref<PlayerLoginData> loginData, Reply<PlayerLoginResponse> success,
                                                   Reply<PlayerLoginResponse> error) {
    // If no server was chosen, the address stays as it was and the login is sent there all the
    // same.
    if (const std::optional<std::string> address = co_await ChooseServer()) {
        m_clientData.httpClient->BaseAddress = *address;
    }
    // The record is stamped, but `false` keeps the login from raising the row version.
    co_return co_await CreateRequestCallbackBaseResponseAsync(SendPostJsonRequest("Player/Login", loginData, false),
                                                              success, error);
}

template <class T>
RequestTask PlayerHttpClient::SendAs(Ref<IdTokenSource> account, HttpMethod method, std::string path,
                                     Reply<T> success) {
    const std::string token = co_await account->GetIdToken(false);
    // Any method but GET is sent as a POST, without content.
    const SentRequest request = method == HttpMethod::GET ? SendGetRequest_SpecifyToken(path, token)
                                                          : SendPostRequest_SpecifyToken(path, token);
    co_return co_await CreateRequestCallbackBaseResponseAsync(request, success);
}

RequestTask PlayerHttpClient::GetSave(const Reply<PlayerSaveResponse>& success,
                                      const Reply<PlayerSaveResponse>& error) {
    // A POST without content: nothing is stamped and the row version is not raised. ResetSave
    // works the same way.
    return Queue([self = Keep(this)] { return self->SendPostRequest("Player/GetSave"); }, success, error);
}

RequestTask PlayerHttpClient::ResetSave(const Reply<PlayerSaveResponse>& success,
                                        const Reply<PlayerSaveResponse>& error) {
    return Queue([self = Keep(this)] { return self->SendPostRequest("Player/ResetSave"); }, success, error);
}

RequestTask PlayerHttpClient::Login(const Ref<PlayerLoginData>& loginData, const Reply<PlayerLoginResponse>& success,
                                    const Reply<PlayerLoginResponse>& error) {
    return ChooseServerAndLogin(loginData, success, error);
}

RequestTask PlayerHttpClient::SetPlayerName(const std::string& name, const Reply<StringResponse>& success,
                                            const Reply<StringResponse>& error) {
    // Post stamps the new record and raises the row version when its turn comes.
    return Post("Player/SetPlayerName", MakeRef<StringValidationData>(name), success, error);
}

// Needs no token, so it also works before a login. After a failure the response is DateTime{},
// which callers cannot tell from a real answer by its status.
RequestTask PlayerHttpClient::ServerTime(const Reply<DateTime>& success) {
    return CreateRequestCallbackGenericResponseAsync(SendGetRequest_NoToken("Time"), success);
}

RequestTask PlayerHttpClient::GetSaveMetadata(const Reply<SaveMetadataResponse>& success,
                                              const Ref<IdTokenSource>& account) {
    return SendAs(account, HttpMethod::GET, "Player/SaveMetadata", success);
}

RequestTask PlayerHttpClient::SetSaveAsDisabled(const Reply<BaseResponse>& success, const Ref<IdTokenSource>& account) {
    return SendAs(account, HttpMethod::POST, "Player/SetSaveAsDisabled", success);
}

RequestTask PlayerHttpClient::StartCrossLink(const Reply<StartLinkAccountResponse>& success) {
    // The record is empty but for the stamps that Post adds.
    return Post("Player/StartLinkAccount", MakeRef<BaseValidationData>(), success);
}

// Sent without a token and without stamps, so `data` must already hold whatever the server needs.
RequestTask PlayerHttpClient::CompleteCrossLink(const Reply<CompleteLinkAccountResponse>& success,
                                                const Ref<LinkAccountValidationData>& data) {
    return Queue(
        [self = Keep(this), data] { return self->SendPostJsonRequest_NoToken("Player/CompleteLinkAccount", data); },
        success);
}

} // namespace Velmor
