#pragma once

#include "client/server/RequestCallback.h"
#include "engine/protocol/requests/PlayerRequests.h"
#include "engine/protocol/responses/PlayerResponses.h"

namespace Velmor {

class IdTokenSource;

/// What is asked about the player as a whole: the login, the time, the save, the name and the account.
class IPlayerInitClient {
public:
    virtual ~IPlayerInitClient() = default;

    virtual RequestTask GetSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error) = 0;
    virtual RequestTask ResetSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error) = 0;
    virtual RequestTask Login(const Ref<PlayerLoginData>& loginData, const Reply<PlayerLoginResponse>& success,
                              const Reply<PlayerLoginResponse>& error) = 0;
    virtual RequestTask SetPlayerName(const std::string& name, const Reply<StringResponse>& success,
                                      const Reply<StringResponse>& error) = 0;
    virtual RequestTask ServerTime(const Reply<DateTime>& success) = 0;
    // These two are about the player whose token `account` gives.
    virtual RequestTask GetSaveMetadata(const Reply<SaveMetadataResponse>& success,
                                        const Ref<IdTokenSource>& account) = 0;
    virtual RequestTask SetSaveAsDisabled(const Reply<BaseResponse>& success, const Ref<IdTokenSource>& account) = 0;
    virtual RequestTask StartCrossLink(const Reply<StartLinkAccountResponse>& success) = 0;
    virtual RequestTask CompleteCrossLink(const Reply<CompleteLinkAccountResponse>& success,
                                          const Ref<LinkAccountValidationData>& data) = 0;
};

} // namespace Velmor
