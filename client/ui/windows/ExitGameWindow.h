#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class Button;

/// Asks whether the player really wants to leave the game.
class ExitGameWindow final : public Window {
public:
    static void Describe(Type<ExitGameWindow>& type);

    void ExitGameButton();

private:
    void OnApplicationFocus(bool hasFocus) override;

    Handle<Button> m_button;
};

} // namespace Velmor
