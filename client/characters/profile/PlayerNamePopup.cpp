/*
 * Lets the player edit the stored name, sends it to the server and stores the answer's trimmed
 * form. Show fills the field and sets the confirm button, each edit sets the button again, and
 * ConfirmButtonPressed either closes at once on an unchanged name or waits for the server. Only an
 * accepted name closes the popup after a request; a refused one leaves it open with the old name
 * back in the field.
 */
#include "client/characters/profile/PlayerNamePopup.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Velmor {
namespace {

// The longest that input stays blocked for a request; either answer lifts the block sooner.
constexpr float RequestBlockSeconds = 5;
constexpr float TooltipSeconds = 2;

// Only the space character counts as blank: "" and "  " fail, " a" passes.
bool HasNonSpace(const std::string& text) {
    return text.find_first_not_of(' ') != std::string::npos;
}

} // namespace

void PlayerNamePopup::Describe(Type<PlayerNamePopup>& type) {
    type.Base<StateBehaviour>()
        .Field("m_inputField", &PlayerNamePopup::m_inputField)
        .Field("m_confirmNameButton", &PlayerNamePopup::m_confirmNameButton)
        .Field("m_allowConfirmOnSameName", &PlayerNamePopup::m_allowConfirmOnSameName)
        .Operation("Show", &PlayerNamePopup::Show)
        .Operation("Hide", &PlayerNamePopup::Hide)
        .Operation("ConfirmButtonPressed", &PlayerNamePopup::ConfirmButtonPressed);
}

void PlayerNamePopup::OnWake() {
    // Attached here and not in Show, so that reopening the popup adds no second listener.
    m_inputField->OnChanged.Add(this, &PlayerNamePopup::OnInputFieldChanged);
}

void PlayerNamePopup::Show() {
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &PlayerNamePopup::Hide);
    Owner()->SetActive(true);
    m_inputField->SetText(PlayerSettings::PlayerName());
    // Called directly so that the button is right even if SetText raises no change.
    OnInputFieldChanged(PlayerSettings::PlayerName());
}

void PlayerNamePopup::Hide() {
    // Undoes the registration in Show; otherwise the back button would go on calling Hide on a
    // closed popup and raise m_onHide again.
    BackButtonBehaviour::OnBackButtonClicked->Remove(this, &PlayerNamePopup::Hide);
    m_onHide.Raise();
    Owner()->SetActive(false);
}

void PlayerNamePopup::OnInputFieldChanged(const std::string& playerName) {
    // With "Ann" stored, "Bea" enables the button, "Ann" does so only under
    // m_allowConfirmOnSameName, and blanks do not in either case.
    m_confirmNameButton->SetInteractable(HasNonSpace(playerName) &&
                                         (playerName != PlayerSettings::PlayerName() || m_allowConfirmOnSameName));
}

void PlayerNamePopup::ConfirmButtonPressed() {
    const std::string text = m_inputField->Text();
    if (text == PlayerSettings::PlayerName()) {
        // Nothing is sent, so nothing is waited for.
        if (m_allowConfirmOnSameName) {
            m_onNameConfirmed.Raise();
            Hide();
        }
        return;
    }
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    PlayerInitializationValidationWrapper::SetPlayerName(
        text,
        [popup = Handle<PlayerNamePopup>(this)](const StringResponse& answer) {
            EventSystemController::ClearDisableInputTimer();
            PlayerSettings::SetPlayerName(answer.trimmedName);
            // Offline the file is the name's only home.
            Guarded(nullptr, PlayerSettings::Save);
            if (popup) {
                popup->m_inputField->SetText(answer.trimmedName);
                // Raised before Hide, so listeners hear of the confirmation before m_onHide, and
                // with the new name already stored.
                popup->m_onNameConfirmed.Raise();
                popup->Hide();
            }
        },
        [popup = Handle<PlayerNamePopup>(this)](const StringResponse&) {
            EventSystemController::ClearDisableInputTimer();
            if (popup) {
                popup->m_inputField->SetText(PlayerSettings::PlayerName());
            }
            TooltipManager::MenuMessage(TooltipLocalizations::CouldntSetName(), std::nullopt, TooltipSeconds);
        });
}

} // namespace Velmor
