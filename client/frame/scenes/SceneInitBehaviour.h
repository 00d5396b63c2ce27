#pragma once

#include "client/frame/state/StateBehaviour.h"

namespace Velmor {

class Camera;

/// The one component of a scene that sets it up behind the curtain. It also puts the camera back where it was when
/// the player left. A subclass that overrides OnWake, OnEnable or OnDisable calls the base's.
class SceneInitBehaviour : public StateBehaviour {
public:
    static void Describe(Type<SceneInitBehaviour>& type);

    /// That of the active scene, or none.
    static const Handle<SceneInitBehaviour>& CurrentInitBehaviour();

    virtual Routine InitializeScene() = 0;

    bool RemoveSceneLoaderFadeAfterInit() const { return m_removeSceneLoaderFadeAfterInit; }
    void SetRemoveSceneLoaderFadeAfterInit(bool remove) { m_removeSceneLoaderFadeAfterInit = remove; }
    /// Remembers the camera's placement for the next visit.
    void UpdateCameraInfo() const;
    const Handle<Camera>& SceneCamera() const { return m_sceneCamera; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// None in a scene that is all interface.
    Handle<Camera> m_sceneCamera;

private:
    bool m_removeSceneLoaderFadeAfterInit = true;
};

} // namespace Velmor
