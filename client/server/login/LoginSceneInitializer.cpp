#include "client/server/login/LoginSceneInitializer.h"

#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/FirstSceneSettings.h"
#include "client/server/login/AuthManager.h"
#include "client/server/login/LoginManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/ui/text/StringUtility.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"

namespace Velmor {
namespace {

constexpr Color SuccessColor{0, 0, 1, 1};
constexpr Color FailureColor{1, 0, 0, 1};

void InstallSaveAndGoOn(const Handle<LoginSceneInitializer>& scene, const PlayerLoginResponse& answer) {
    SaveManager::LoadLocalSaveAndSetSaveFromLoginResponse(answer, [scene](bool success, const std::string&) {
        if (!success) {
            TooltipManager::GlobalMessage("Failed setting save");
        } else if (scene) {
            scene->GoToNextScene();
        }
    });
}

void Paint(const Handle<Image>& image, Color color) {
    if (image) {
        image->SetColor(color);
    }
}

} // namespace

void LoginSceneInitializer::Describe(Type<LoginSceneInitializer>& type) {
    using Scene = LoginSceneInitializer;
    type.Base<SceneInitBehaviour>()
        .Field("m_sceneToLoadFromLogin", &Scene::m_sceneToLoadFromLogin)
        .Field("m_loginButtonTransform", &Scene::m_loginButtonTransform)
        .Field("m_continueButtonTransform", &Scene::m_continueButtonTransform)
        .Field("m_getSaveImage", &Scene::m_getSaveImage)
        .Field("m_resetSaveImage", &Scene::m_resetSaveImage)
        .Operation("PlatformLoginButtonClicked", &Scene::PlatformLoginButtonClicked)
        .Operation("FacebookLoginButtonClicked", &Scene::FacebookLoginButtonClicked)
        .Operation("AnonymousLoginButtonClicked", &Scene::AnonymousLoginButtonClicked)
        .Operation("GoToNextScene", &Scene::GoToNextScene)
        .Operation("GetSaveFromServerButtonClicked", &Scene::GetSaveFromServerButtonClicked)
        .Operation("ResetSaveServerButtonClicked", &Scene::ResetSaveServerButtonClicked);
}

Routine LoginSceneInitializer::InitializeScene() {
    SceneLoader::OnSceneLoaded->Add(this, &LoginSceneInitializer::InitUI);
    co_await NextFrame();
}

void LoginSceneInitializer::InitUI() {
    m_continueButtonTransform->SetActive(AuthManager::SignedIn());
    m_loginButtonTransform->SetActive(!AuthManager::SignedIn());
}

void LoginSceneInitializer::PlatformLoginButtonClicked() {
    LoginManager::AuthLoginAuto(OnAuthLogin());
}

void LoginSceneInitializer::FacebookLoginButtonClicked() {
    LoginManager::AuthLoginFacebook(OnAuthLogin());
}

void LoginSceneInitializer::AnonymousLoginButtonClicked() {
    LoginManager::AuthLoginAnonymous(OnAuthLogin());
}

std::function<void(bool)> LoginSceneInitializer::OnAuthLogin() {
    return [self = Handle<LoginSceneInitializer>(this)](bool signedIn) {
        if (!signedIn) {
            return;
        }
        LoginManager::ServerLogin([self](bool success, Ptr<const PlayerLoginResponse> answer) {
            if (success) {
                InstallSaveAndGoOn(self, *answer);
            }
        });
    };
}

void LoginSceneInitializer::GoToNextScene() {
    if (SceneLoader::FirstSceneHasBeenLoaded()) {
        SceneLoader::LoadScene(m_sceneToLoadFromLogin);
    } else {
        FirstSceneSettings::Instance()->LoadFirstScene();
    }
}

void LoginSceneInitializer::GetSaveFromServerButtonClicked() {
    ReplaceSave(PlayerInitializationValidationWrapper::GetPlayerSave, m_getSaveImage);
}

void LoginSceneInitializer::ResetSaveServerButtonClicked() {
    ReplaceSave(PlayerInitializationValidationWrapper::ResetPlayerSave, m_resetSaveImage);
}

void LoginSceneInitializer::ReplaceSave(SaveRequest request, const Handle<Image>& feedback) {
    const auto onSave = [feedback](const PlayerSaveResponse& answer) {
        SaveManager::SetSave(answer.playerSave);
        Paint(feedback, SuccessColor);
    };
    const auto onError = [feedback](const PlayerSaveResponse& answer) {
        Paint(feedback, FailureColor);
        TooltipManager::GlobalMessage(StringUtility::EscapeTags(answer.DebugMessage.value_or("")));
    };
    AuthManager::Instance()->LoginServer([=](const PlayerLoginResponse&) { request(onSave, onError); });
}

} // namespace Velmor
