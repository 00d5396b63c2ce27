#pragma once

#include <optional>

#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/start/StartMenuStep.h"
#include "client/frame/views/LoadingDots.h"

namespace Velmor {

class Button;
class Label;
class LanguageWindow;

/// The start screen. It leads every run from nothing, through loading and login, to the first scene.
class StartMenu final : public Component {
public:
    static void Describe(Type<StartMenu>& type);

    /// None outside the start scene.
    static const Handle<StartMenu>& Instance();
    static StartMenuStep CurrentInitializationStep();
    static void SetCurrentInitializationStep(StartMenuStep step);
    static void ActivateSkipButton();
    static void DeactivateSkipButton();

    void OnStartGameButtonClicked();
    void ShowLanguageWindow();
    void HideLanguageWindow();
    void HideLanguageWithFade();
    void SupportButtonClicked();
    void OnOpenGameStoreButtonClicked();
    void ClearSaveAndRestartApplication();
    void SkipAuthenticateButtonClicked();
    void OnTrackingWindowButtonPressed() {}

    /// Start-up has stopped at the error panel.
    bool HasFailed() const { return !m_loadingDotsEnabled; }

    Handle<SceneObject> m_exitGamePopup;
    Handle<LanguageWindow> m_languageWindow;
    /// While it is shown the back key does nothing.
    Handle<SceneObject> m_requestTrackingWindow;
    /// Tells the player that this version is too old for the server.
    Handle<SceneObject> m_oldAPKWindow;

private:
    void OnWake() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void ChooseLanguage();
    void ShowTracking();
    void AfterRequestUserPermissions();
    void ResetUI();
    void BackButtonBehaviour_OnBackButtonClicked();

    Task<> StartGame();
    Task<> LoadPlugins();
    Task<> LoadEssentialAssets();
    Task<> SetupAssetCatalogue();

    void OfflineLogin();
    void WaitForSignIn();
    void AuthServiceLogin();
    void AnonymousLoginFallback();
    void ServerLogin();
    void GoToNextScene(const AssetReference& sceneToLoad = {});
    void OnStartSceneChange();

    void SetLoadingString(std::string text);
    void UpdateLabels();
    void ShowErrorElements(const std::string& errorMessage, std::optional<std::string> loadingMessage = std::nullopt);

    SceneReference m_defaultGameScene;
    Handle<Button> m_startGameButton;
    Handle<Label> m_loadingText;
    Handle<Label> m_currentStepText;
    Handle<Button> m_skipAuthorizationButton;
    Handle<Label> m_identifierText;
    float m_loadingDotsTime = 0.5f;
    Handle<Button> m_languageButton;
    Handle<Label> m_authStateText;
    Handle<SceneObject> m_productionErrorElements;
    Handle<Button> m_clearSaveAndRestartButton;
    Handle<Label> m_errorText;

    std::string m_loadingString;
    LoadingDots m_loadingDots;
    bool m_isLoading = false;
    bool m_loadingDotsEnabled = true;
    /// Waiting for the platform's sign-in to answer.
    bool m_readyToLogin = false;
    bool m_authenticationDone = false;
    float m_fallbackLoginTimer = 0;
    float m_fallbackLoginTimeMaxSeconds = 9;
};

} // namespace Velmor
