/*
 * Declares the client for logging in, loading or resetting the save, and linking accounts. It
 * derives from HTTPServiceClient directly and implements each operation by hand, since they differ
 * in token, queueing and stamps.
 */
#pragma once

#include "client/server/clients/PlayerInitClient.h"
#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

/// Before each login it chooses, for all online clients, the server whose version suits this build best.
class PlayerHttpClient final : public HTTPServiceClient, public IPlayerInitClient {
public:
    /// None unless a server at that address tells its version within four seconds.
    static Task<std::optional<EngineVersion>> CustomPingServerVersion(std::string url);

    RequestTask GetSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error) override;
    RequestTask ResetSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error) override;
    // Changes the address in the shared HttpClient, so a login also affects where other online
    // clients send afterwards.
    RequestTask Login(const Ref<PlayerLoginData>& loginData, const Reply<PlayerLoginResponse>& success,
                      const Reply<PlayerLoginResponse>& error) override;
    RequestTask SetPlayerName(const std::string& name, const Reply<StringResponse>& success,
                              const Reply<StringResponse>& error) override;
    // Bypasses the queue, so it can be answered while queued requests still wait.
    RequestTask ServerTime(const Reply<DateTime>& success) override;
    // `account` must not be null: its token is fetched before the request is built. The same holds
    // for SetSaveAsDisabled.
    RequestTask GetSaveMetadata(const Reply<SaveMetadataResponse>& success, const Ref<IdTokenSource>& account) override;
    RequestTask SetSaveAsDisabled(const Reply<BaseResponse>& success, const Ref<IdTokenSource>& account) override;
    RequestTask StartCrossLink(const Reply<StartLinkAccountResponse>& success) override;
    RequestTask CompleteCrossLink(const Reply<CompleteLinkAccountResponse>& success,
                                  const Ref<LinkAccountValidationData>& data) override;

private:
    // Gives the address, not the version; none leaves the decision to the caller.
    static Task<std::optional<std::string>> ChooseServer();

    RequestTask ChooseServerAndLogin(Ref<PlayerLoginData> loginData, Reply<PlayerLoginResponse> success,
                                     Reply<PlayerLoginResponse> error);
    // Defined in the source file, so it can be instantiated only there.
    template <class T>
    RequestTask SendAs(Ref<IdTokenSource> account, HttpMethod method, std::string path, Reply<T> success);
};

} // namespace Velmor
