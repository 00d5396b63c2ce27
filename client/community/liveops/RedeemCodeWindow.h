#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class InputField;

/// Where the player types a gift code, which the server turns into rewards.
class RedeemCodeWindow final : public Window {
public:
    static constexpr const char* SuccessText = "Success!";

    static void Describe(Type<RedeemCodeWindow>& type);

    void ConfirmButton();

private:
    void OnShow() override;

    Handle<Transform> m_contentParent;
    Handle<InputField> m_inputField;
};

/// Opens the redeem-code window.
class RedeemCodeButton final : public Component {
public:
    static void Describe(Type<RedeemCodeButton>& type);

    void ClickButton();
};

} // namespace Velmor
