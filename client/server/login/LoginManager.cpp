#include "client/server/login/LoginManager.h"

#include "client/community/chat/GetSocialManager.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/recovery/ServerResolutionHandler.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/frame/services/AttributionObject.h"
#include "client/frame/services/HostedServicesManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/login/AuthManager.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "engine/protocol/responses/PlayerResponses.h"

namespace Velmor::LoginManager {
namespace {

AuthManager::SignInCallback Handled(LoginCallback loginCallback) {
    return [loginCallback = std::move(loginCallback)](bool success) { HandleLoginCallback(success, loginCallback); };
}

void AnnouncePlayer(const PlayerLoginResponse& answer) {
    PlayerSettings::SetPlayerID(answer.PlayerId);
    if (answer.playerName) {
        PlayerSettings::SetPlayerName(*answer.playerName);
    }

    const bool isProduction = Configuration().m_urlType == URLType::Production_Remote;
    const std::string reportedId = (isProduction ? "" : "dev-") + std::to_string(answer.PlayerId);
    if (isProduction) {
        AttributionObject::Instance()->InitSDK(reportedId);
    }
    HostedServicesManager::SetCrashKey("playerId", reportedId);
    AnalyticsManager::Instance()->SetProperty("player_id", answer.PlayerId);
    GetSocialManager::SetPlayerIdProperty(answer.PlayerId);
}

} // namespace

void AuthLoginAuto(LoginCallback loginCallback) {
    AuthManager::Instance()->AttemptAutoLogin(Handled(std::move(loginCallback)));
}

void AuthLoginFacebook(LoginCallback loginCallback) {
    AuthLoginAnonymous(std::move(loginCallback));
}

void AuthLoginAnonymous(LoginCallback loginCallback) {
    AuthManager::Instance()->AuthenticateAndSignInViaAnonymous_WithRetry(Handled(std::move(loginCallback)));
}

void HandleLoginCallback(bool success, const LoginCallback& loginCallback) {
    if (!success) {
        TooltipManager::GlobalMessage(NonGameplayLocalizations::LoginFailed());
    }
    if (loginCallback) {
        loginCallback(success);
    }
}

void ServerLogin(std::function<void(bool success, Ptr<const PlayerLoginResponse> answer)> loginCallback) {
    AuthManager::Instance()->LoginServer(
        [loginCallback](const PlayerLoginResponse& answer) {
            AnnouncePlayer(answer);
            loginCallback(true, &answer);
        },
        [loginCallback] {
            loginCallback(false, nullptr);
            ServerResolutionHandler::Resolve(ResolutionReason::ServerLoginFail);
        });
}

} // namespace Velmor::LoginManager
