#pragma once

#include "client/frame/scenes/SceneLoader.h"
#include "client/server/login/AuthManager.h"
#include "client/ui/windows/Window.h"

namespace Velmor {

class Button;
class TextLocalizer;

/// Tells whether the game is linked to the player's platform account, offers to link it, and leads to the choice
/// between two saves if that account has one already.
class AccountLinkWindow final : public Window {
public:
    static void Describe(Type<AccountLinkWindow>& type);

    void SetupSample() override;
    void LinkButtonPressed();
    void OpenAccountResolutionScene();

private:
    void OnShow() override;
    void SetInitialState(PlayerProviderLinkState state);
    void LinkAttemptCompleted(LinkAttemptResult result);

    SceneReference m_accountResolutionScene;
    Handle<Button> m_linkButton;
    Handle<Button> m_resolveConflictButton;
    Handle<TextLocalizer> m_textLocalizer;
    bool m_hasShown = false;
};

} // namespace Velmor
