#pragma once

#include "client/frame/scenes/SceneLoader.h"

namespace Velmor {

/// Lets a button travel to a scene.
class SceneLoadButton final : public Component {
public:
    static void Describe(Type<SceneLoadButton>& type);

    void LoadSceneFromRef() { SceneLoader::LoadScene(m_sceneRef); }

private:
    SceneReference m_sceneRef;
};

} // namespace Velmor
