#pragma once

#include "client/frame/scenes/SceneLoader.h"
#include "client/server/login/AuthManager.h"
#include "client/ui/windows/Window.h"

namespace Velmor {

class Button;
class SettingsTab;
class TextLocalizer;

/// Tells whether the game is linked to the player's platform account, offers to link it, and leads to the choice
/// between two saves if that account has one already.
class AccountLinkWindow final : public Window {
public:
    static void Describe(Type<AccountLinkWindow>& type);

    void SetupSample() override;
    void LinkButtonPressed();
    void OpenAccountResolutionScene();
    /// The settings window that opened this one, whose cloud button changes after a link.
    void SetSettingsReference(Handle<SettingsTab> settings) { m_settings = std::move(settings); }

private:
    void OnShow() override;
    void SetInitialState(PlayerProviderLinkState state);
    void LinkAttemptCompleted(LinkAttemptResult result);

    SceneReference m_accountResolutionScene;
    Handle<Button> m_linkButton;
    Handle<Button> m_resolveConflictButton;
    Handle<TextLocalizer> m_textLocalizer;
    bool m_hasShown = false;
    Handle<SettingsTab> m_settings;
};

} // namespace Velmor
