#pragma once

#include <optional>

#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/start/StartMenuStep.h"
#include "client/frame/views/LoadingDots.h"

namespace Velmor {

class Button;
class Label;
class LanguageWindow;
struct PlayerLoginResponse;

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

    /// The player has agreed to what the hosted services need. The community service starts with this.
    static inline PerRun<Event<>> OnPermissionsGranted;
    /// The offline login has installed the save. The mailbox fetches its mails with this.
    static inline PerRun<Event<>> OnOfflineLogin;

    void OnStartGameButtonClicked();
    void ShowLanguageWindow();
    void HideLanguageWindow();
    void HideLanguageWithFade();
    void SupportButtonClicked();
    void OnOpenGameStoreButtonClicked();
    void ExitButtonClicked();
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

    void ChooseLanguage();
    void ShowTracking();
    void AfterRequestUserPermissions();
    void ResetUI();
    void BackButtonBehaviour_OnBackButtonClicked();

    Task<> StartGame();
    Task<> LoadPlugins();
    Task<> LoadEssentialAssets();
    Task<> SetupAssetCatalogue();

    void LoadLocalSave();
    void OfflineLogin();
    void WaitForSignIn();
    void AuthServiceLogin();
    void AnonymousLoginFallback();
    void ServerLogin();
    void InstallSave(const PlayerLoginResponse& answer, std::function<void()> whenInstalled);
    void GoToNextScene(const AssetReference& sceneToLoad = {});
    void OnStartSceneChange();

    void SetLoadingString(std::string text);
    void UpdateLabels();
    void ShowErrorElements(const std::string& errorMessage, std::optional<std::string> loadingMessage = std::nullopt);
    /// Fills the error panel in for the failure: what failed and where, and what the player can do, if anything.
    void ExplainFailure(const std::exception_ptr& failure);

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
    /// Tells the player that the save cannot be read, and where it lies.
    Handle<Label> m_unreadableSaveText;
    Handle<Label> m_errorHintText;
    /// A file that the disk refused, and why.
    Handle<Label> m_failureText;
    // Shown only if the configuration says where they lead.
    Handle<Button> m_supportButton;
    Handle<Button> m_storeButton;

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
