#include "client/server/login/CrossLinkWindow.h"

#include "client/frame/settings/PlayerSettings.h"
#include "client/server/login/AuthManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "core/Text.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Velmor {
namespace {

void SignInAsLinkedAccount(const CompleteLinkAccountResponse& answer) {
    AuthManager::LinkWithCustomToken(answer.Token, [](LinkAttemptResult result) {
        if (result == LinkAttemptResult::Success) {
            Log::Info("Success");
        } else {
            Log::Error("Failure");
        }
    });
}

} // namespace

void CrossLinkWindow::Describe(Type<CrossLinkWindow>& type) {
    type.Base<Window>()
        .Field("m_interactive", &CrossLinkWindow::m_interactive)
        .Field("m_playerIdText", &CrossLinkWindow::m_playerIdText)
        .Field("m_verificationCodeText", &CrossLinkWindow::m_verificationCodeText)
        .OptionalField("m_submitButton", &CrossLinkWindow::m_submitButton);
}

void CrossLinkWindow::OnShow() {
    m_canHideWithFadeBackground = true;
    if (m_interactive) {
        InteractiveSetup();
    } else if (m_verificationCodeText->Text().empty()) {
        SetVerificationData();
    }
}

void CrossLinkWindow::InteractiveSetup() {
    FillFields("", "");
    m_submitButton->OnClick().Clear();
    m_submitButton->OnClick().Add(this, &CrossLinkWindow::OnSubmit);
}

void CrossLinkWindow::SetVerificationData() {
    PlayerInitializationValidationWrapper::StartCrossLink(
        [self = Handle<CrossLinkWindow>(this)](const StartLinkAccountResponse& answer) {
            if (self) {
                self->NonInteractiveSetup(PlayerSettings::PlayerID(), answer.VerificationCode);
            }
        });
}

void CrossLinkWindow::NonInteractiveSetup(int playerId, const std::string& verificationCode) {
    FillFields(std::to_string(playerId), verificationCode);
}

void CrossLinkWindow::FillFields(const std::string& playerId, const std::string& verificationCode) {
    m_playerIdText->SetReadOnly(!m_interactive);
    m_playerIdText->SetText(playerId);
    m_verificationCodeText->SetReadOnly(!m_interactive);
    m_verificationCodeText->SetText(verificationCode);
    if (m_submitButton) {
        m_submitButton->Owner()->SetActive(m_interactive);
    }
}

void CrossLinkWindow::OnSubmit() {
    if (const std::optional<int> playerId = TryParse<int>(m_playerIdText->Text())) {
        PlayerInitializationValidationWrapper::CompleteCrossLink(SignInAsLinkedAccount, *playerId,
                                                                 m_verificationCodeText->Text());
    }
}

} // namespace Velmor
