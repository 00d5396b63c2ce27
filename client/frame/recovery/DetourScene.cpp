/*
 * Shared behaviour of scenes that interrupt the game and then send the player back. A derived
 * scene is entered through LeaveFor and left through ReturnTo, which picks the destination.
 */
#include "client/frame/recovery/DetourScene.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/FirstSceneSettings.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void DetourScene::Describe(Type<DetourScene>& type) {
    type.Base<SceneInitBehaviour>()
        .Field("m_fallbackScene", &DetourScene::m_fallbackScene)
        .Field("m_blacklistedScenesCatalogue", &DetourScene::m_blacklistedScenesCatalogue);
}

Routine DetourScene::InitializeScene() {
    WindowManager::ClearQueue();
    co_await NextFrame();
}

bool DetourScene::SceneIsBlacklisted(const AssetReference& sceneRef) const {
    return Any(m_blacklistedScenesCatalogue, [&](const AssetReference& scene) { return scene == sceneRef; });
}

void DetourScene::LeaveFor(const AssetReference& detour) {
    // The same delay is given to the input lock and to the load, so the player cannot act in a
    // scene that is about to go.
    EventSystemController::StartDisableInputTimer(SecondsBeforeLeaving);
    SceneLoader::LoadScene(detour, SecondsBeforeLeaving);
}

bool DetourScene::IsChangingScene() {
    return SceneLoader::LoaderState() != SceneLoaderState::Idle;
}

void DetourScene::ReturnTo(const AssetReference& previous) const {
    const AssetReference& target = previous.IsValid() && !SceneIsBlacklisted(previous) ? previous : m_fallbackScene;
    // Before a first scene has been loaded, the target chosen above is not used, even if it is
    // valid.
    if (SceneLoader::FirstSceneHasBeenLoaded()) {
        SceneLoader::LoadScene(target);
    } else {
        FirstSceneSettings::Instance()->LoadFirstScene();
    }
}

} // namespace Velmor
