#pragma once

#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/frame/scenes/SceneLoader.h"

namespace Velmor {

/// A scene that the player is taken to while something is put right, and then back from.
class DetourScene : public SceneInitBehaviour {
public:
    /// How long the player stays, without input, in the scene where the trouble arose.
    static constexpr float SecondsBeforeLeaving = 2;

    static void Describe(Type<DetourScene>& type);

    /// Drops the windows that were waiting.
    Routine InitializeScene() override;
    bool SceneIsBlacklisted(const AssetReference& sceneRef) const;

protected:
    static void LeaveFor(const AssetReference& detour);
    /// The loader may drop a request for a later one, so that a detour is over without having taken place.
    static bool IsChangingScene();
    /// Goes to the first scene if none has been played yet, and to the fallback scene if `previous` will not do.
    void ReturnTo(const AssetReference& previous) const;

private:
    SceneReference m_fallbackScene;
    /// Those that are never returned to.
    std::vector<SceneReference> m_blacklistedScenesCatalogue;
};

} // namespace Velmor
