#pragma once

#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/server/RequestCallback.h"

namespace Velmor {

class Image;
struct PlayerSaveResponse;

/// A scene for signing in by hand, and for fetching or resetting the save on the server. Start-up does not pass it.
class LoginSceneInitializer final : public SceneInitBehaviour {
public:
    static void Describe(Type<LoginSceneInitializer>& type);

    Routine InitializeScene() override;

    void PlatformLoginButtonClicked();
    void FacebookLoginButtonClicked();
    void AnonymousLoginButtonClicked();
    void GoToNextScene();
    void GetSaveFromServerButtonClicked();
    void ResetSaveServerButtonClicked();

private:
    using SaveRequest = void (*)(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>& error);

    static void ReplaceSave(SaveRequest request, const Handle<Image>& feedback);

    void InitUI();
    std::function<void(bool)> OnAuthLogin();

    SceneReference m_sceneToLoadFromLogin;
    // The first is shown while nobody is signed in, else the second.
    Handle<SceneObject> m_loginButtonTransform;
    Handle<SceneObject> m_continueButtonTransform;
    // Each turns blue on success and red on failure.
    Handle<Image> m_getSaveImage;
    Handle<Image> m_resetSaveImage;
};

} // namespace Velmor
