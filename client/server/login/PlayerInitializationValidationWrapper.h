#pragma once

#include "client/server/ValidationWrapper.h"
#include "client/server/WaitForRequest.h"
#include "client/server/clients/PlayerInitClient.h"

namespace Velmor {

/// The door to the server for the login, the time, the save as a whole, the player's name and their account.
class PlayerInitializationValidationWrapper : public ValidationWrapper<IPlayerInitClient> {
public:
    static void Login(const Reply<PlayerLoginResponse>& success, const Reply<PlayerLoginResponse>& error = {});
    static WaitForRequest<PlayerLoginResponse> WaitForLogin();

    static void GetPlayerSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error = {});
    static WaitForRequest<PlayerSaveResponse> WaitForPlayerSave();
    static void ResetPlayerSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error = {});

    static void SetPlayerName(const std::string& name, const Reply<StringResponse>& success,
                              const Reply<StringResponse>& error = {});
    /// A request that fails gives a default DateTime.
    static void ServerTime(const Reply<DateTime>& success);

    static void GetSaveMetadata(const Reply<SaveMetadataResponse>& success, const Ref<IdTokenSource>& account);
    static WaitForRequest<BaseResponse> WaitForSetSaveAsDisabled(const Ref<IdTokenSource>& account);

    /// Asks for the code that a second device needs.
    static void StartCrossLink(const Reply<StartLinkAccountResponse>& success);
    static void CompleteCrossLink(const Reply<CompleteLinkAccountResponse>& success, int playerId,
                                  const std::string& verificationCode);

private:
    static RequestTask SendLoginReqest(const Reply<PlayerLoginResponse>& success,
                                       const Reply<PlayerLoginResponse>& error);
};

} // namespace Velmor
