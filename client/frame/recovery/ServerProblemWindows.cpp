/*
 * Windows for when the server cannot be used: the retry windows offer another login after a
 * cooldown, and the outdated version window leads to the store. A tap on retry locks the button
 * and starts a login, whose failure starts the cooldown again. After a successful login the base
 * window goes through ReloadScene, while LoginRetryWindow installs the save in place and hides.
 */
#include "client/frame/recovery/ServerProblemWindows.h"

#include <cmath>

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/recovery/ReloadScene.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/services/URLUtility.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/server/login/AuthManager.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void ServerRetryWindow::Describe(Type<ServerRetryWindow>& type) {
    type.Base<Window>()
        .Field("m_tryAgainButton", &ServerRetryWindow::m_tryAgainButton)
        .Field("m_tryAgainTimerText", &ServerRetryWindow::m_tryAgainTimerText)
        .Field("m_tryAgainCooldown", &ServerRetryWindow::m_tryAgainCooldown)
        .Field("m_socialMediaButton", &ServerRetryWindow::m_socialMediaButton)
        .Operation("TryAgainButtonClicked", &ServerRetryWindow::TryAgainButtonClicked)
        .Operation("SocialMediaButtonClicked", &ServerRetryWindow::SocialMediaButtonClicked);
}

void ServerRetryWindow::OnWake() {
    m_socialMediaButton->SetActive(!Configuration().m_discordURL.empty());
    // The dispatcher tells the sender nothing of these two failures.
    ValidationRequestCallbackHandler::OnNotLoggedInError->Add(this, &ServerRetryWindow::OnLoginFailed);
    ValidationRequestCallbackHandler::OnSaveOutOfSyncError->Add(this, &ServerRetryWindow::OnLoginFailed);
}

// The cooldown also precedes the first attempt, not just those after a failure.
void ServerRetryWindow::OnShow() {
    StartRoutine(ReactivateTryAgainButton());
}

void ServerRetryWindow::TryAgainButtonClicked() {
    // Locked before the login starts, so that a second tap cannot start another one alongside it.
    m_tryAgainButton->SetInteractable(false);
    m_isLoggingIn = true;
    const Handle<ServerRetryWindow> self = this;
    AuthManager::Instance()->LoginServer(
        [self](const PlayerLoginResponse& answer) {
            // The window may be gone by the time the server answers.
            if (self) {
                self->OnLoggedIn(answer);
            }
        },
        [self] {
            if (self) {
                self->OnLoginFailed();
            }
        });
}

void ServerRetryWindow::SocialMediaButtonClicked() {
    URLUtility::OpenDiscord();
}

void ServerRetryWindow::OnLoggedIn(const PlayerLoginResponse& answer) {
    ReloadScene::Load(answer.playerSave);
}

// Hears of failures from the login's own callback and from the global events, which other requests
// can raise too. The flag lets through only a failure during an attempt of this window, and
// clearing it at once means that a failure reported twice starts one cooldown.
void ServerRetryWindow::OnLoginFailed() {
    if (std::exchange(m_isLoggingIn, false) && IsActiveAndEnabled()) {
        Log::Info("Trying to reconnect...");
        StartRoutine(ReactivateTryAgainButton());
    }
}

void ServerRetryWindow::AllowRetry() {
    m_tryAgainTimerText->SetText("");
    m_tryAgainButton->SetInteractable(true);
}

Routine ServerRetryWindow::ReactivateTryAgainButton() {
    m_tryAgainButton->SetInteractable(false);
    float remaining = m_tryAgainCooldown;
    while (remaining > 0) {
        // Rounded up, so 2.4 seconds left reads "3s" and the last fraction "1s"; "0s" is never
        // shown. A cooldown of zero or less skips the loop and unlocks the button at once.
        m_tryAgainTimerText->SetText(Format("{0}s", ToInt(std::ceil(remaining))));
        remaining -= FrameTime::Delta();
        co_await NextFrame();
    }
    AllowRetry();
}

void ServerTimeoutWindow::Describe(Type<ServerTimeoutWindow>& type) {
    type.Base<ServerRetryWindow>();
}

void ServerMaintenanceWindow::Describe(Type<ServerMaintenanceWindow>& type) {
    type.Base<ServerRetryWindow>();
}

void LoginRetryWindow::Describe(Type<LoginRetryWindow>& type) {
    type.Base<ServerRetryWindow>();
}

// The login succeeded, but the attempt is over only when the save is installed.
void LoginRetryWindow::OnLoggedIn(const PlayerLoginResponse& answer) {
    SaveManager::LoadLocalSaveAndSetSaveFromLoginResponse(
        answer, [self = Handle<LoginRetryWindow>(this)](bool success, const std::string& message) {
            if (self) {
                self->OnSaveInstalled(success, message);
            }
        });
}

void LoginRetryWindow::OnSaveInstalled(bool success, const std::string& message) {
    if (success) {
        Hide();
        return;
    }
    if (Configuration().IsTestMode()) {
        TooltipManager::GlobalMessage(message);
    }
    // OnLoggedIn leaves m_isLoggingIn set, so this still counts as a failed attempt and brings the
    // retry button back after the cooldown.
    OnLoginFailed();
}

void OutdatedVersionWindow::Describe(Type<OutdatedVersionWindow>& type) {
    type.Base<Window>().Operation("DownloadNewUpdateButtonClicked",
                                  &OutdatedVersionWindow::DownloadNewUpdateButtonClicked);
}

void OutdatedVersionWindow::DownloadNewUpdateButtonClicked() {
    URLUtility::OpenGameStore();
}

} // namespace Velmor
