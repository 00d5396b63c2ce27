#pragma once

#include "engine/state/city/AllianceMember.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class InputField;
class TextLocalizer;

/// Asks an admin whether a member is to go.
class AllianceKickPopup final : public Component {
public:
    static void Describe(Type<AllianceKickPopup>& type);

    void Show(const Ref<AllianceMember>& member);
    void Hide();
    void KickConfirmClicked();

private:
    Handle<TextLocalizer> m_kickDescription;
    Ref<AllianceMember> m_memberToKick;
};

/// Asks whether the player is leaving; they get an alliance of their own.
class AllianceLeavePopup final : public Component {
public:
    static void Describe(Type<AllianceLeavePopup>& type);

    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }
    void LeaveConfirmClicked();
};

/// Lets an admin give the alliance another name.
class AllianceNamePopup final : public Component {
public:
    static void Describe(Type<AllianceNamePopup>& type);

    void Show();
    void Hide() { Owner()->SetActive(false); }
    void OnInputFieldChanged(const std::string& text);
    void ConfirmButtonPressed();

private:
    void OnWake() override;

    Handle<InputField> m_inputField;
    Handle<Button> m_confirmNameButton;
};

/// Whether the text has anything in it but spaces.
bool HasNonSpace(const std::string& text);

} // namespace Velmor
