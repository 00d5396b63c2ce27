/*
 * Describes the button by name: a scene reference and the operation that passes it to
 * SceneLoader::LoadScene.
 */
#include "client/frame/scenes/SceneLoadButton.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void SceneLoadButton::Describe(Type<SceneLoadButton>& type) {
    type.Base<Component>()
        .Field("m_sceneRef", &SceneLoadButton::m_sceneRef)
        .Operation("LoadSceneFromRef", &SceneLoadButton::LoadSceneFromRef);
}

} // namespace Velmor
