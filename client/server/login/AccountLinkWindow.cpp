/*
 * Shows whether the player's account is linked and lets an anonymous player try to link it. The
 * first show takes the state from AuthManager and sets the text and buttons. A press starts an
 * attempt, and its result comes back through a callback that updates the text and, on a conflict,
 * reveals the button to the account resolution scene.
 */
#include "client/server/login/AccountLinkWindow.h"

#include "client/characters/profile/SettingsTab.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "client/ui/text/TextLocalizer.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

std::string TextOf(PlayerProviderLinkState state) {
    switch (state) {
        case PlayerProviderLinkState::IsLinked: return NonGameplayLocalizations::AlreadyLinkedString();
        case PlayerProviderLinkState::AnonymousLoggedIn:
            return NonGameplayLocalizations::LoggedInNotLinkedLocalizationString();
        case PlayerProviderLinkState::AnonymousNotLoggedIn:
            return NonGameplayLocalizations::NotLoggedInNotLinkedLocalizationString();
        default: return "Undefined text";
    }
}

std::string TextOf(LinkAttemptResult result) {
    switch (result) {
        case LinkAttemptResult::Success: return NonGameplayLocalizations::LinkSuccessString();
        case LinkAttemptResult::AlreadyLinked: return NonGameplayLocalizations::AlreadyLinkedErrorString();
        // Every result but the two above reads as a plain failure, so a new result needs a case
        // here to get its own text.
        default: return NonGameplayLocalizations::LinkFailedString();
    }
}

} // namespace

void AccountLinkWindow::Describe(Type<AccountLinkWindow>& type) {
    type.Base<Window>()
        .Field("m_accountResolutionScene", &AccountLinkWindow::m_accountResolutionScene)
        .Field("m_linkButton", &AccountLinkWindow::m_linkButton)
        .Field("m_resolveConflictButton", &AccountLinkWindow::m_resolveConflictButton)
        .Field("m_textLocalizer", &AccountLinkWindow::m_textLocalizer)
        .Operation("LinkButtonPressed", &AccountLinkWindow::LinkButtonPressed)
        .Operation("OpenAccountResolutionScene", &AccountLinkWindow::OpenAccountResolutionScene);
}

void AccountLinkWindow::SetupSample() {
    // Marked as shown so that a later OnShow keeps the sample state and does not ask AuthManager.
    m_hasShown = true;
    SetInitialState(PlayerProviderLinkState::AnonymousLoggedIn);
}

void AccountLinkWindow::OnShow() {
    // The exchange returns the old flag and sets it, so only the first show gets in. Later shows
    // keep the text and buttons as the last attempt left them.
    if (!std::exchange(m_hasShown, true)) {
        SetInitialState(AuthManager::GetPlayerProviderLinkState());
    }
}

void AccountLinkWindow::SetInitialState(PlayerProviderLinkState state) {
    // The way to resolve a conflict stays hidden until an attempt reports one.
    m_resolveConflictButton->Owner()->SetActive(false);
    m_linkButton->Owner()->SetActive(state == PlayerProviderLinkState::AnonymousLoggedIn);
    m_linkButton->SetInteractable(true);
    m_textLocalizer->SetStringDirect(TextOf(state));
}

void AccountLinkWindow::LinkButtonPressed() {
    // Blocks a second press while the attempt runs; LinkAttemptCompleted lifts the block whatever
    // the result.
    m_linkButton->SetInteractable(false);
    // The callback holds a Handle and tests it, so a result that arrives after the window is gone
    // is dropped.
    AuthManager::LinkAnonymousToPlatform([self = Handle<AccountLinkWindow>(this)](LinkAttemptResult result) {
        if (self) {
            self->LinkAttemptCompleted(result);
        }
    });
}

void AccountLinkWindow::LinkAttemptCompleted(LinkAttemptResult result) {
    m_linkButton->SetInteractable(true);
    // AlreadyLinked is the conflict case. It differs from the state IsLinked, which has its own
    // text and offers no button.
    if (result == LinkAttemptResult::AlreadyLinked) {
        m_resolveConflictButton->Owner()->SetActive(true);
    }
    m_textLocalizer->SetStringDirect(TextOf(result));
    // The settings tab is optional; when there is one, its cloud button is refreshed after
    // failures too.
    if (m_settings) {
        m_settings->UpdateCloudButtonState();
    }
}

void AccountLinkWindow::OpenAccountResolutionScene() {
    SceneLoader::LoadScene(m_accountResolutionScene);
}

} // namespace Velmor
