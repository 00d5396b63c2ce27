#pragma once

#include "client/server/clients/PlayerInitClient.h"

namespace Velmor {

/// The offline login: it brings a copy of the installed save up to date, and the caller installs that copy. There are
/// no accounts offline, so what is asked about them is granted and does nothing.
class PlayerInitializationMockClient final : public IPlayerInitClient {
public:
    static constexpr int MockedPlayerId = 1;

    RequestTask GetSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error) override;
    RequestTask ResetSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error) override;
    RequestTask Login(const Ref<PlayerLoginData>& loginData, const Reply<PlayerLoginResponse>& success,
                      const Reply<PlayerLoginResponse>& error) override;
    RequestTask SetPlayerName(const std::string& name, const Reply<StringResponse>& success,
                              const Reply<StringResponse>& error) override;
    RequestTask ServerTime(const Reply<DateTime>& success) override;
    RequestTask GetSaveMetadata(const Reply<SaveMetadataResponse>& success,
                                const Ref<Authentication>& account) override;
    RequestTask SetSaveAsDisabled(const Reply<BaseResponse>& success, const Ref<Authentication>& account) override;
    RequestTask StartCrossLink(const Reply<StartLinkAccountResponse>& success) override;
    RequestTask CompleteCrossLink(const Reply<CompleteLinkAccountResponse>& success,
                                  const Ref<LinkAccountValidationData>& data) override;
};

} // namespace Velmor
