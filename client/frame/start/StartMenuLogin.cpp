// The start menu's way from the loaded game to an installed save, for both backends.
#include "client/frame/save/JsonFileUtility.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/services/HostedServicesManager.h"
#include "client/frame/start/StartMenu.h"
#include "client/server/login/AuthManager.h"
#include "client/server/login/LoginManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"
#include "platform/services/files/FileStore.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

namespace Texts = NonGameplayLocalizations;

const CatalogueText<std::string> UnreadableSave{"StartUp", "start_unreadableSave"};

} // namespace

// Adds the player's explanation to a failed load and passes the exception on. It travels through
// OfflineLogin to the handler in StartGame, where ExplainFailure finds this label filled and
// leaves out the advice to try again.
void StartMenu::LoadLocalSave() {
    try {
        SaveManager::Load();
    } catch (const std::exception&) {
        // Only a file that exists can be called unreadable. If there is none, the load failed for
        // another reason, and the label stays as it is.
        if (JsonFileUtility::BSONExists(SaveManager::SAVE_FILE_NAME)) {
            m_unreadableSaveText->SetText(UnreadableSave(World::Files().Folder()));
        }
        throw;
    }
}

void StartMenu::OfflineLogin() {
    LoadLocalSave();
    const Handle<StartMenu> self = this;
    PlayerInitializationValidationWrapper::Login(
        [self](const PlayerLoginResponse& answer) {
            // The save loaded above is let go before InstallSave puts the one from the answer in
            // its place.
            SaveManager::Unload();
            self->InstallSave(answer, [] { OnOfflineLogin->Raise(); });
        },
        [self](const PlayerLoginResponse& refusal) { self->ShowErrorElements(refusal.ToString()); });
}

void StartMenu::WaitForSignIn() {
    if (m_authenticationDone) {
        m_readyToLogin = false;
        AuthServiceLogin();
    } else if (m_fallbackLoginTimer > m_fallbackLoginTimeMaxSeconds) {
        m_readyToLogin = false;
        if (AuthManager::SignedIn()) {
            ServerLogin();
        } else {
            AnonymousLoginFallback();
        }
    } else {
        // Set only when it differs, because SetLoadingString restarts the dots, and doing that
        // every frame would keep them from advancing.
        if (std::string authorizing = Texts::Authorizing(); m_loadingString != authorizing) {
            SetLoadingString(std::move(authorizing));
        }
        SetCurrentInitializationStep(StartMenuStep::ProviderAuthenticationFallback);
    }
    m_fallbackLoginTimer += FrameTime::Delta();
}

void StartMenu::AuthServiceLogin() {
    SetLoadingString(Texts::Authorizing());
    SetCurrentInitializationStep(StartMenuStep::AuthLoginAuto);
    if (AuthManager::SignedIn()) {
        ServerLogin();
        return;
    }
    // The answer may come after the menu has gone, so the handle is tested before use. The other
    // online callbacks do the same.
    LoginManager::AuthLoginAuto([self = Handle(this)](bool signedIn) {
        if (self && signedIn) {
            self->ServerLogin();
        } else if (self) {
            self->AnonymousLoginFallback();
        }
    });
}

void StartMenu::AnonymousLoginFallback() {
    LoginManager::AuthLoginAnonymous([self = Handle(this)](bool signedIn) {
        // Reported whichever way it went, and before the handle is tested, so the report does not
        // depend on the menu still being there.
        HostedServicesManager::LogCrashException(
            Exception(signedIn ? "The provider sign-in had failed, and the anonymous sign-in succeeded"
                               : "Every sign-in failed, by provider and anonymous"));
        if (self && signedIn) {
            self->ServerLogin();
        } else if (self) {
            // The second text goes into the loading line with the step number. The first is the
            // detail that only test mode shows.
            self->ShowErrorElements(Texts::PleaseTryRestartPrompt(), Texts::FailedToGetSignInId());
        }
    });
}

void StartMenu::ServerLogin() {
    SetLoadingString(Texts::LoggingOntoServer());
    m_authStateText->SetText(std::to_string(static_cast<int>(AuthManager::GetPlayerProviderLinkState())));
    SetCurrentInitializationStep(StartMenuStep::ServerLogin);
    // A failure is the login layer's to deal with.
    LoginManager::ServerLogin([self = Handle(this)](bool success, Ptr<const PlayerLoginResponse> answer) {
        // The answer is read only after a success, so a failed login need not bring one.
        if (self && success) {
            self->InstallSave(*answer, [] {});
        }
    });
}

// Offline and online meet here. On success whenInstalled runs before the scene changes, so
// listeners of OnOfflineLogin act while the start scene is still current. The online login has
// nothing to do at that point and passes an empty function.
void StartMenu::InstallSave(const PlayerLoginResponse& answer, std::function<void()> whenInstalled) {
    SetLoadingString(Texts::LoadingSave());
    SetCurrentInitializationStep(StartMenuStep::SetSaveFromLoginResponse);
    SaveManager::LoadLocalSaveAndSetSaveFromLoginResponse(
        answer, [self = Handle(this), whenInstalled](bool success, const std::string& message) {
            if (self && success) {
                whenInstalled();
                self->GoToNextScene();
            } else if (self) {
                // This is null unless the callback is called from within a catch block, and
                // ExplainFailure then keeps to its general advice.
                self->ExplainFailure(std::current_exception());
                self->ShowErrorElements(message);
            }
        });
}

} // namespace Velmor
