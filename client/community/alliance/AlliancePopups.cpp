/*
 * Holds the three popups that change the alliance: removing a member, leaving, and renaming. Each
 * confirmation blocks input, sends a request and lifts the block when the answer arrives, whether
 * it is accepted or refused. Accepted answers close the popup, and those for leaving and renaming
 * also write the new name into the saved alliance. The answers may arrive after a popup is gone,
 * so they hold it by a handle and check it before use.
 */
#include "client/community/alliance/AlliancePopups.h"

#include "client/community/alliance/AllianceMenu.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Velmor {
namespace {

// An upper limit for the block. The answer normally ends it sooner, and if none comes the timer
// gives the input back.
constexpr float RequestBlockSeconds = 5;
constexpr float TooltipSeconds = 2;

// The save must hold an alliance, as the pointer is not checked.
Alliance& CurrentAlliance() {
    return *AllianceSaveData::Instance().alliance;
}

// Shared by kicking and leaving. It leaves the popup open, so the player can try again.
void RefusedUpdate(const BaseResponse&) {
    EventSystemController::ClearDisableInputTimer();
    TooltipManager::MenuMessage(TooltipLocalizations::CouldntUpdateAlliance(), std::nullopt, TooltipSeconds);
}

} // namespace

// Only the space character counts as blank. Empty text and "   " give false, while " a " and a
// lone tab give true.
bool HasNonSpace(const std::string& text) {
    return text.find_first_not_of(' ') != std::string::npos;
}

void AllianceKickPopup::Describe(Type<AllianceKickPopup>& type) {
    type.Base<Component>()
        .Field("m_kickDescription", &AllianceKickPopup::m_kickDescription)
        .Operation("Hide", &AllianceKickPopup::Hide)
        .Operation("KickConfirmClicked", &AllianceKickPopup::KickConfirmClicked);
}

void AllianceKickPopup::Show(const Ref<AllianceMember>& member) {
    m_memberToKick = member;
    m_kickDescription->UpdateText(member->playerName, TotalBuildingTokens(*member));
    Owner()->SetActive(true);
}

// Forgetting the member makes a confirmation that comes after hiding do nothing.
void AllianceKickPopup::Hide() {
    m_memberToKick = nullptr;
    Owner()->SetActive(false);
}

// The member is kept until the answer hides the popup, so a refused request can be confirmed
// again.
void AllianceKickPopup::KickConfirmClicked() {
    if (!m_memberToKick) {
        return;
    }
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    AllianceValidationWrapper::AllianceKick(
        *m_memberToKick,
        [popup = Handle<AllianceKickPopup>(this)](const BaseResponse&) {
            EventSystemController::ClearDisableInputTimer();
            if (popup) {
                popup->Hide();
            }
        },
        RefusedUpdate);
}

void AllianceLeavePopup::Describe(Type<AllianceLeavePopup>& type) {
    type.Base<Component>()
        .Operation("Show", &AllianceLeavePopup::Show)
        .Operation("Hide", &AllianceLeavePopup::Hide)
        .Operation("LeaveConfirmClicked", &AllianceLeavePopup::LeaveConfirmClicked);
}

// The name sent along follows the same pattern that AllianceDisplayName uses for an unnamed
// alliance.
void AllianceLeavePopup::LeaveConfirmClicked() {
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    AllianceValidationWrapper::AllianceLeave(
        PlayerSettings::PlayerName() + " Alliance",
        [popup = Handle<AllianceLeavePopup>(this)](const BaseResponse& answer) {
            EventSystemController::ClearDisableInputTimer();
            // The answer may come without an alliance, and the saved name then stays as it is.
            if (answer.alliance) {
                CurrentAlliance().Name = answer.alliance->Name;
            }
            if (popup) {
                popup->Hide();
            }
        },
        RefusedUpdate);
}

void AllianceNamePopup::Describe(Type<AllianceNamePopup>& type) {
    type.Base<Component>()
        .Field("m_inputField", &AllianceNamePopup::m_inputField)
        .Field("m_confirmNameButton", &AllianceNamePopup::m_confirmNameButton)
        .Operation("Show", &AllianceNamePopup::Show)
        .Operation("Hide", &AllianceNamePopup::Hide)
        .Operation("ConfirmButtonPressed", &AllianceNamePopup::ConfirmButtonPressed);
}

void AllianceNamePopup::OnWake() {
    m_inputField->OnChanged.Add(this, &AllianceNamePopup::OnInputFieldChanged);
}

// The check is called directly so that the button is right from the start, even if setting the
// text reports no change. As the text equals the current name, the button begins switched off.
void AllianceNamePopup::Show() {
    Owner()->SetActive(true);
    const std::string name = AllianceDisplayName(CurrentAlliance());
    m_inputField->SetText(name);
    OnInputFieldChanged(name);
}

// The text is compared with the name as shown, which may be the fallback. With "Ann Alliance" on
// screen, that same text or blanks keep the button off, and "Foxes" turns it on.
void AllianceNamePopup::OnInputFieldChanged(const std::string& text) {
    m_confirmNameButton->SetInteractable(text != AllianceDisplayName(CurrentAlliance()) && HasNonSpace(text));
}

void AllianceNamePopup::ConfirmButtonPressed() {
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    AllianceValidationWrapper::ChangeName(
        m_inputField->Text(),
        [popup = Handle<AllianceNamePopup>(this)](const StringResponse& answer) {
            EventSystemController::ClearDisableInputTimer();
            // The name is taken from the server's answer, not from the field, and it is saved even
            // if the popup is gone.
            CurrentAlliance().Name = answer.trimmedName;
            if (popup) {
                popup->m_inputField->SetText(answer.trimmedName);
                // No answer brings the alliance, so nobody else redraws it.
                if (const Handle<AllianceMenu> menu = popup->Owner()->FindInParents<AllianceMenu>()) {
                    menu->ShowAlliance();
                }
                popup->Hide();
            }
        },
        [popup = Handle<AllianceNamePopup>(this)](const StringResponse&) {
            EventSystemController::ClearDisableInputTimer();
            if (popup) {
                // A refusal puts the current name back into the field and leaves the popup open,
                // so the rejected text has to be typed again.
                popup->m_inputField->SetText(AllianceDisplayName(CurrentAlliance()));
            }
            TooltipManager::MenuMessage(TooltipLocalizations::CouldntSetName(), std::nullopt, TooltipSeconds);
        });
}

} // namespace Velmor
