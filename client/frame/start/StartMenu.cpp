/*
 * Leads the player from a waking start screen to a loaded game. OnWake readies the settings, the
 * language and the screen, and loading then waits for the start button, which runs StartGame to
 * load the plugins and the assets one after another. Offline, StartGame goes straight on to the
 * login. Online it only raises m_readyToLogin, and Update polls for the sign-in from then on. An
 * installed save leads to GoToNextScene, and an exception in StartGame to the error panel. The
 * current step is set ahead of the larger pieces of work, so that an error can show the number of
 * the one that failed.
 */
#include "client/frame/start/StartMenu.h"

#include <cerrno>

#include "client/community/chat/GetSocialManager.h"
#include "client/designdata/BaseDataScriptable.h"
#include "client/frame/ObjectFlagManager.h"
#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/notifications/NotificationManager.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/FirstSceneSettings.h"
#include "client/frame/scenes/LoadingScreen.h"
#include "client/frame/services/HostedServicesManager.h"
#include "client/frame/services/PlayModeUtility.h"
#include "client/frame/services/URLUtility.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/start/StartUp.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/LanguageData.h"
#include "client/ui/text/LanguageWindow.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "client/ui/text/StringUtility.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/GameServices.h"
#include "platform/services/Service.h"
#include "platform/services/files/FileStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

namespace Texts = NonGameplayLocalizations;

// Both last for one run. The step is kept apart from the menu, so the static methods can read and
// set it without an instance.
PerRun<Handle<StartMenu>> s_instance;
PerRun<StartMenuStep> s_currentStep;

const CatalogueText<> ErrorHint{"StartUp", "start_errorHint"};
const CatalogueText<> DiskFull{"StartUp", "start_diskFull"};
const CatalogueText<> FileNotAllowed{"StartUp", "start_fileNotAllowed"};

// Switches the whole object that carries the part, not just the part. An empty handle is passed
// over, which the optional skip button relies on.
void SetShown(Ptr<Component> part, bool shown) {
    if (part) {
        part->Owner()->SetActive(shown);
    }
}

bool HasSeveralLanguages() {
    return LanguageData::Instance().m_languages.size() > 1;
}

// Empty while the name is missing or the id still has its default of -1. After that a player named
// Ann with the id 42 reads as "Ann #42".
std::string NameAndId() {
    if (PlayerSettings::PlayerName().empty() || PlayerSettings::PlayerID() == -1) {
        return {};
    }
    return Format("{0} #{1}", StringUtility::EscapeTags(PlayerSettings::PlayerName()), PlayerSettings::PlayerID());
}

/// Makes a feature's lazily created manager, if the program has that feature.
void CreateManager(const std::string& className) {
    // The class is looked up by name, so this code builds without the feature. If the lookup finds
    // nothing, no object is made and start-up goes on.
    const Ptr<const TypeInfo> type = TypeInfo::Find(className);
    if (type) {
        SceneObject::Create(className)->Add(Cast<Component>(type->Create()));
    }
}

} // namespace

// The strings are registered names of their own and need not match the C++ names:
// "ToggleExitPopup" runs BackButtonBehaviour_OnBackButtonClicked. Renaming a member therefore
// leaves its string as it was. Only m_skipAuthorizationButton may be left out.
void StartMenu::Describe(Type<StartMenu>& type) {
    type.Base<Component>()
        .Field("m_defaultGameScene", &StartMenu::m_defaultGameScene)
        .Field("m_startGameButton", &StartMenu::m_startGameButton)
        .Field("m_loadingText", &StartMenu::m_loadingText)
        .Field("m_currentStepText", &StartMenu::m_currentStepText)
        .OptionalField("m_skipAuthorizationButton", &StartMenu::m_skipAuthorizationButton)
        .Field("m_identifierText", &StartMenu::m_identifierText)
        .Field("m_loadingDotsTime", &StartMenu::m_loadingDotsTime)
        .Field("m_exitGamePopup", &StartMenu::m_exitGamePopup)
        .Field("m_languageWindow", &StartMenu::m_languageWindow)
        .Field("m_languageButton", &StartMenu::m_languageButton)
        .Field("m_requestTrackingWindow", &StartMenu::m_requestTrackingWindow)
        .Field("m_oldAPKWindow", &StartMenu::m_oldAPKWindow)
        .Field("m_authStateText", &StartMenu::m_authStateText)
        .Field("m_productionErrorElements", &StartMenu::m_productionErrorElements)
        .Field("m_clearSaveAndRestartButton", &StartMenu::m_clearSaveAndRestartButton)
        .Field("m_errorText", &StartMenu::m_errorText)
        .Field("m_unreadableSaveText", &StartMenu::m_unreadableSaveText)
        .Field("m_errorHintText", &StartMenu::m_errorHintText)
        .Field("m_failureText", &StartMenu::m_failureText)
        .Field("m_supportButton", &StartMenu::m_supportButton)
        .Field("m_storeButton", &StartMenu::m_storeButton)
        .Operation("OnStartGameButtonClicked", &StartMenu::OnStartGameButtonClicked)
        .Operation("ShowLanguageWindow", &StartMenu::ShowLanguageWindow)
        .Operation("HideLanguageWithFade", &StartMenu::HideLanguageWithFade)
        .Operation("SupportButtonClicked", &StartMenu::SupportButtonClicked)
        .Operation("OnOpenGameStoreButtonClicked", &StartMenu::OnOpenGameStoreButtonClicked)
        .Operation("ExitButtonClicked", &StartMenu::ExitButtonClicked)
        .Operation("ToggleExitPopup", &StartMenu::BackButtonBehaviour_OnBackButtonClicked)
        .Operation("ClearSaveAndRestartApplication", &StartMenu::ClearSaveAndRestartApplication)
        .Operation("SkipAuthenticateButtonClicked", &StartMenu::SkipAuthenticateButtonClicked)
        .Operation("OnTrackingWindowButtonPressed", &StartMenu::OnTrackingWindowButtonPressed);
}

const Handle<StartMenu>& StartMenu::Instance() {
    return *s_instance;
}

StartMenuStep StartMenu::CurrentInitializationStep() {
    return *s_currentStep;
}

// The login half of the class sets the step through this method, because the variable itself is
// visible only among the definitions here.
void StartMenu::SetCurrentInitializationStep(StartMenuStep step) {
    *s_currentStep = step;
}

// Call this and DeactivateSkipButton only while the start scene is open, since Instance() is none
// outside it.
void StartMenu::ActivateSkipButton() {
    SetShown(Instance()->m_skipAuthorizationButton, true);
}

void StartMenu::DeactivateSkipButton() {
    SetShown(Instance()->m_skipAuthorizationButton, false);
}

void StartMenu::OnWake() {
    *s_instance = this;
    m_authStateText->SetText("");
    *s_currentStep = StartMenuStep::InitPlayerSettings;
    // This has to come before ChooseLanguage, which asks the settings for the language, and they
    // throw until Init has run.
    PlayerSettings::Init();
    // The step is set once more after this call, so whatever the load leaves behind, the number
    // shown is 1 again while the language is chosen.
    SaveManager::LoadClientSaveFromDisk();
    *s_currentStep = StartMenuStep::InitPlayerSettings;
    ChooseLanguage();
    BackButtonBehaviour::Init();
    NotificationManager::Instance()->Init();
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &StartMenu::BackButtonBehaviour_OnBackButtonClicked);
    ResetUI();
}

// The sign-in is asked for as soon as the screen starts, long before it is needed, so the answer
// may already be there when loading ends. The callback only notes that an answer came. A refusal
// counts as an answer too, and WaitForSignIn then stops waiting just the same.
void StartMenu::OnStart() {
    Service<GameServices>::Get().Authenticate([self = Keep(this)](bool signedIn) {
        self->m_authenticationDone = true;
        if (!signedIn) {
            // Offline nobody needs an account, so there is nothing to warn of.
            const bool online = Configuration().IsOnline();
            Log::Write(online ? LogLevel::Warning : LogLevel::Info, "Anonymous login was used");
        }
    });
}

void StartMenu::Update() {
    // True only between the end of online loading and the moment WaitForSignIn settles on a way to
    // log in. Offline it stays false.
    if (m_readyToLogin) {
        WaitForSignIn();
    }
    UpdateLabels();
}

void StartMenu::ChooseLanguage() {
    const bool known = PlayerSettings::HasSetLanguage();
    // A first run starts in the default language, whether or not the window below then offers
    // another.
    Localization::SetLanguage(known ? PlayerSettings::Language() : LanguageData::DefaultLanguageCode()).Result();
    if (!known && HasSeveralLanguages() && Configuration().m_selectLanguageOnNewSave) {
        // The rest of the start-up waits for the player's choice, so the method returns without
        // calling ShowTracking itself. HideLanguageWindow empties the callback, and a later visit
        // through the language button then does not raise OnPermissionsGranted a second time.
        m_languageWindow->m_languageSetCallback = [self = Handle(this)] { self->ShowTracking(); };
        ShowLanguageWindow();
        return;
    }
    // With one language there is nothing to choose, and so nothing to remember.
    if (!known && HasSeveralLanguages()) {
        PlayerSettings::SetLanguage(LanguageData::DefaultLanguageCode());
    }
    ShowTracking();
}

// Reached once the language is settled, either directly from ChooseLanguage or from the language
// window's callback. Listeners of OnPermissionsGranted run before crash reports are switched on.
void StartMenu::ShowTracking() {
    AfterRequestUserPermissions();
    Service<CrashReporter>::Get().SetCollectionEnabled(true);
}

void StartMenu::AfterRequestUserPermissions() {
    *s_currentStep = StartMenuStep::CommunityServiceInit;
    OnPermissionsGranted->Raise();
}

// Brings the screen to its state before the start button is pressed. The language button needs at
// least two languages, and the support and store buttons each need their entry in the
// configuration.
void StartMenu::ResetUI() {
    m_identifierText->SetText("");
    m_currentStepText->SetText("");
    m_errorText->SetText("");
    m_productionErrorElements->SetActive(false);
    SetShown(m_clearSaveAndRestartButton, false);
    SetLoadingString("");
    m_loadingText->SetEnabled(false);
    SetShown(m_skipAuthorizationButton, false);
    SetShown(m_languageButton, HasSeveralLanguages());
    SetShown(m_supportButton, !Configuration().m_supportMailAddress.empty());
    SetShown(m_storeButton, !Configuration().m_packageIdentifier.empty());
    SetShown(m_startGameButton, true);
}

void StartMenu::OnStartGameButtonClicked() {
    SetShown(m_languageButton, false);
    SetShown(m_startGameButton, false);
    // std::exchange returns the old value, so the first click gets false and starts the game, and
    // a further click gets true and does nothing. The flag is not lowered again, not even after a
    // failure, so another attempt needs a new start scene.
    if (!std::exchange(m_isLoading, true)) {
        StartGame();
    }
}

// Nobody awaits this task, so the failures of loading have to be caught in here to reach the
// player. That includes what OfflineLogin throws directly, such as an unreadable save.
Task<> StartMenu::StartGame() {
    m_loadingText->SetEnabled(true);
    try {
        PlayerSettings::InitializePlayerName();
        co_await LoadPlugins();
        co_await LoadEssentialAssets();
        SetLoadingString(Texts::Initializing());
        if (Configuration().IsOnline()) {
            // The coroutine ends here when online. The next Update sees the flag and carries on
            // with WaitForSignIn.
            m_readyToLogin = true;
        } else {
            OfflineLogin();
        }
    } catch (const std::exception& error) {
        Log::Caught(std::current_exception(), this);
        ExplainFailure(std::current_exception());
        ShowErrorElements(error.what());
    }
}

// Each step is set before its call. If the hosted services throw without moving the step
// themselves, the player reads 3 in the error line.
Task<> StartMenu::LoadPlugins() {
    SetLoadingString(Texts::Initializing());
    *s_currentStep = StartMenuStep::CommunityServiceInit;
    GetSocialManager::Init();
    *s_currentStep = StartMenuStep::HostedServicesInit;
    co_await HostedServicesManager::Init();
    *s_currentStep = StartMenuStep::AdsController;
    CreateManager("AdsController");
}

Task<> StartMenu::LoadEssentialAssets() {
    SetLoadingString(Texts::SetupAssetCatalogue());
    co_await SetupAssetCatalogue();

    SetLoadingString(Texts::LoadingEssential());
    *s_currentStep = StartMenuStep::LoadStateManager;
    // The StateManager is in neither batch list, because it is loaded here, ahead of both.
    co_await StateManager::Load();
    *s_currentStep = StartMenuStep::InitContentLoader;
    ContentLoader::Init();
    *s_currentStep = StartMenuStep::LoadingEssentialFromCatalogue;
    ObjectFlagManager::Init();
    // The second batch is not begun until the whole first one is done, so its managers can count
    // on those of the first. The LoadingScreen used below comes from the first batch too.
    co_await LoadFirstBatch();
    co_await LoadSecondBatch();

    // This screen says for itself that the player has to wait.
    ObjectFlagManager::SetActive(LoadingScreen::Instance()->Owner(), false, this);
    // The loading screen was switched off in this menu's name, and that entry has to be withdrawn
    // when the scene changes.
    SceneLoader::OnStartSceneChange->Add(this, &StartMenu::OnStartSceneChange);
    // The suffixes are texts in the current language, so this waits for the dictionary that the
    // first batch loads.
    TimeSpanUtilities::UpdateTimeSpanSuffixes("", Localization::CurrentLanguage());

    *s_currentStep = StartMenuStep::LoadAndInitializeBaseData;
    SetLoadingString(Texts::LoadingAllBaseData());
    co_await BaseDataScriptable::RuntimeLoadAndInitializeAllBaseData();
}

// Not a coroutine itself: it sets the step and the text at once and hands the catalogue's own task
// to the caller to await.
Task<> StartMenu::SetupAssetCatalogue() {
    *s_currentStep = StartMenuStep::SetupAssetCatalogue;
    SetLoadingString(Texts::Initializing());
    return AssetCatalogueManager::Init();
}

// The first time in a run FirstSceneSettings picks the scene, and the argument is not looked at.
// Later the given scene is loaded, or m_defaultGameScene if the reference is not valid, as with
// the empty default that InstallSave leaves in place.
void StartMenu::GoToNextScene(const AssetReference& sceneToLoad) {
    *s_currentStep = StartMenuStep::LoadDefaultScene;
    SetLoadingString(GeneralLocalizations::Travelling());
    if (SceneLoader::FirstSceneHasBeenLoaded()) {
        SceneLoader::LoadScene(sceneToLoad.IsValid() ? sceneToLoad : m_defaultGameScene);
    } else {
        FirstSceneSettings::Instance()->LoadFirstScene();
    }
}

void StartMenu::OnStartSceneChange() {
    // Object and key must be the same pair that LoadEssentialAssets passed to SetActive, or the
    // entry would not be found.
    ObjectFlagManager::RemoveFromActiveDict(LoadingScreen::Instance()->Owner(), this);
}

// Only stores the text and starts the dots afresh. The label follows with the next UpdateLabels,
// so a text replaced within the same frame is never seen.
void StartMenu::SetLoadingString(std::string text) {
    m_loadingString = std::move(text);
    m_loadingDots = {};
}

void StartMenu::UpdateLabels() {
    m_currentStepText->SetText(std::to_string(static_cast<int>(*s_currentStep)));
    // Off after an error. Otherwise the next frame would write the loading text over the message
    // that ShowErrorElements put into the same label.
    if (m_loadingDotsEnabled) {
        m_loadingDots.Advance(m_loadingDotsTime);
        m_loadingText->SetText(m_loadingString + m_loadingDots.Text());
    }
    // The name and the id throw before the settings are loaded, and this runs every frame.
    if (PlayerSettings::Loaded()) {
        m_identifierText->SetText(NameAndId());
    }
}

// Stops the dots for good, which is also what HasFailed reads. Without a loadingMessage the
// general text is used, so a failure while the save is being installed ends in "(18)". The
// errorMessage itself appears in test mode only, together with the button that clears the save.
// Other players get the panel that ExplainFailure fills in.
void StartMenu::ShowErrorElements(const std::string& errorMessage, std::optional<std::string> loadingMessage) {
    m_loadingDotsEnabled = false;
    m_loadingText->SetText(
        Format("{0} ({1})", loadingMessage.value_or(Texts::SomethingWentWrong()), static_cast<int>(*s_currentStep)));
    if (Configuration().IsTestMode()) {
        m_errorText->SetText(errorMessage);
        SetShown(m_clearSaveAndRestartButton, true);
    } else {
        m_productionErrorElements->SetActive(true);
    }
}

// Throws the failure again to sort it by type. A refused file shows its own message, with advice
// chosen by the error number: ENOSPC, for example, gives the disk-full text, and a number not
// listed gives none. Another exception, or a null pointer, keeps the general advice and leaves the
// failure text hidden.
void StartMenu::ExplainFailure(const std::exception_ptr& failure) {
    // Starting again helps with what goes wrong now and then, not with a save that cannot be read.
    std::string advice = m_unreadableSaveText->Text().empty() ? ErrorHint() : "";
    std::string what;
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
    } catch (const FileRefusedException& refusal) {
        // Copied, because the text is still needed after the handler has ended and the exception
        // may be gone.
        what = refusal.what();
        switch (refusal.Error()) {
            case ENOSPC:
            case EDQUOT: advice = DiskFull(); break;
            case EACCES:
            case EPERM:
            case EROFS: advice = FileNotAllowed(); break;
            default: advice.clear();
        }
    } catch (...) {
    }
    m_errorHintText->SetText(advice);
    SetShown(m_errorHintText, !advice.empty());
    m_failureText->SetText(what);
    SetShown(m_failureText, !what.empty());
}

// Opens the exit popup, and a second press closes it. Once loading has begun the key does nothing
// here.
void StartMenu::BackButtonBehaviour_OnBackButtonClicked() {
    if (!m_isLoading) {
        m_exitGamePopup->SetActive(!m_exitGamePopup->IsActiveSelf());
    }
}

void StartMenu::ShowLanguageWindow() {
    SetShown(m_languageWindow->GetTransform()->Parent(), true);
    m_languageWindow->Show();
}

// Undoes ShowLanguageWindow, parent included, and drops the callback so that nothing left over
// from the first choice runs later.
void StartMenu::HideLanguageWindow() {
    SetShown(m_languageWindow->GetTransform()->Parent(), false);
    SetShown(m_languageWindow, false);
    m_languageWindow->m_languageSetCallback = {};
}

void StartMenu::HideLanguageWithFade() {
    if (m_languageWindow->m_canHideWithFadeBackground) {
        HideLanguageWindow();
    }
}

void StartMenu::SupportButtonClicked() {
    URLUtility::OpenSupport();
}

void StartMenu::OnOpenGameStoreButtonClicked() {
    Log::Info("click");
    URLUtility::OpenGameStore();
}

void StartMenu::ExitButtonClicked() {
    PlayModeUtility::ExitApplication();
}

void StartMenu::ClearSaveAndRestartApplication() {
    // Saving is switched off first, both on losing focus and to disk. Otherwise the game in memory
    // could be written back between the clearing and the restart, and the old save would return.
    SceneLoader::SetSaveOnFocusLost(false);
    SaveManager::SetCanSaveToDisk(false);
    SaveManager::ClearSave();
    PlayModeUtility::RestartApplication();
}

void StartMenu::SkipAuthenticateButtonClicked() {
    DeactivateSkipButton();
}

} // namespace Velmor
