#pragma once

#include "client/frame/state/StateBehaviour.h"
#include "core/Event.h"

namespace Velmor {

class Button;
class InputField;

/// Asks the player for a name and has the server check it.
class PlayerNamePopup final : public StateBehaviour {
public:
    using OnNameConfirmed = Event<>;
    using OnHide = Event<>;

    static void Describe(Type<PlayerNamePopup>& type);

    void Show();
    void Hide();
    void ConfirmButtonPressed();
    void OnInputFieldChanged(const std::string& playerName);

    OnNameConfirmed m_onNameConfirmed;
    OnHide m_onHide;
    /// For a first name, which the player may keep as it was offered.
    bool m_allowConfirmOnSameName = false;

private:
    void OnWake() override;

    Handle<InputField> m_inputField;
    Handle<Button> m_confirmNameButton;
};

} // namespace Velmor
