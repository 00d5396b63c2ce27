#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class Button;
class InputField;

/// Brings an account to a second device: on the first it shows the player's id and a code, on the second it takes them.
class CrossLinkWindow final : public Window {
public:
    static void Describe(Type<CrossLinkWindow>& type);

    void SetupSample() override { NonInteractiveSetup(20481, "KETTLE"); }

    /// The player types here.
    bool m_interactive = false;

private:
    void OnShow() override;
    void InteractiveSetup();
    void SetVerificationData();
    void NonInteractiveSetup(int playerId, const std::string& verificationCode);
    void FillFields(const std::string& playerId, const std::string& verificationCode);
    void OnSubmit();

    Handle<InputField> m_playerIdText;
    Handle<InputField> m_verificationCodeText;
    Handle<Button> m_submitButton;
};

} // namespace Velmor
