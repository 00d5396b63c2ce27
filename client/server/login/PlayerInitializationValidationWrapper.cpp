/*
 * Turns each login, save, name, time and account-linking call into one request on Client(). Calls
 * that take replies hand the request to Register, while the WaitFor ones wrap it in a
 * WaitForRequest for the caller to wait on. Both login styles go through SendLoginReqest, which
 * fills in the login data and picks the alliance id out of the answer. The only state kept here is
 * whether a login has been put together before.
 */
#include "client/server/login/PlayerInitializationValidationWrapper.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "engine/base/TimeWrapper.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {
namespace {

using Wrapper = PlayerInitializationValidationWrapper;

struct Statics {
    bool newlyStartedApp = true;
};

PerRun<Statics> s_run;

} // namespace

RequestTask Wrapper::SendLoginReqest(const Reply<PlayerLoginResponse>& success,
                                     const Reply<PlayerLoginResponse>& error) {
    const Ref<PlayerLoginData> data = MakeRef<PlayerLoginData>();
    // Reads the flag and clears it in one step: the first login sends true, later ones false. It
    // drops as the data is filled in, not when an answer arrives.
    data->newlyStartedApp = std::exchange(s_run->newlyStartedApp, false);
    // Only a player without an id yet, so 0 or below, sends a name along.
    if (PlayerSettings::PlayerID() <= 0) {
        data->firstTimeName = PlayerSettings::PlayerName();
    }
    data->UTC = TimeWrapper::GetLocalUtcOffset();
    data->EngineVersion = Configuration().m_engineVersion;
    // The server expects this of every client that is no Apple device.
    data->android = true;

    // The reply is captured by value, since the answer may come after this call has returned. The
    // alliance id is stored before success runs, so the caller's reply can count on it. An answer
    // without an alliance leaves the stored id as it was.
    const auto onLogin = [success](const PlayerLoginResponse& answer) {
        if (answer.alliance) {
            ValidationRequestCallbackHandler::StoreAllianceId(answer.alliance->Id);
        }
        success(answer);
    };
    return Client().Login(data, onLogin, error);
}

void Wrapper::Login(const Reply<PlayerLoginResponse>& success, const Reply<PlayerLoginResponse>& error) {
    Register(SendLoginReqest(success, error));
}

WaitForRequest<PlayerLoginResponse> Wrapper::WaitForLogin() {
    return WaitForRequest<PlayerLoginResponse>(SendLoginReqest({}, {}));
}

void Wrapper::GetPlayerSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error) {
    Register(Client().GetSave(success, error));
}

WaitForRequest<PlayerSaveResponse> Wrapper::WaitForPlayerSave() {
    return WaitForRequest<PlayerSaveResponse>(Client().GetSave({}, {}));
}

void Wrapper::ResetPlayerSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error) {
    Register(Client().ResetSave(success, error));
}

void Wrapper::SetPlayerName(const std::string& name, const Reply<StringResponse>& success,
                            const Reply<StringResponse>& error) {
    Register(Client().SetPlayerName(name, success, error));
}

void Wrapper::ServerTime(const Reply<DateTime>& success) {
    Register(Client().ServerTime(success));
}

void Wrapper::GetSaveMetadata(const Reply<SaveMetadataResponse>& success, const Ref<IdTokenSource>& account) {
    Register(Client().GetSaveMetadata(success, account));
}

WaitForRequest<BaseResponse> Wrapper::WaitForSetSaveAsDisabled(const Ref<IdTokenSource>& account) {
    return WaitForRequest<BaseResponse>(Client().SetSaveAsDisabled({}, account));
}

void Wrapper::StartCrossLink(const Reply<StartLinkAccountResponse>& success) {
    Register(Client().StartCrossLink(success));
}

void Wrapper::CompleteCrossLink(const Reply<CompleteLinkAccountResponse>& success, int playerId,
                                const std::string& verificationCode) {
    Register(Client().CompleteCrossLink(success, MakeRef<LinkAccountValidationData>(playerId, verificationCode)));
}

} // namespace Velmor
