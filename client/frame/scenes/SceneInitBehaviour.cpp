/*
 * Keeps track of the enabled scene behaviour and remembers camera placements by scene name.
 * UpdateCameraInfo stores the placement, and OnWake applies it when a scene of that name wakes
 * again in the same run.
 */
#include "client/frame/scenes/SceneInitBehaviour.h"

#include <map>

#include "client/frame/scenes/SceneLoader.h"
#include "platform/assets/Authoring.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

struct CameraInfo {
    Vector3 m_position;
    Quaternion m_rotation;
    float m_fieldOfView = 0;
    float m_orthographicSize = 0;
};

PerRun<Handle<SceneInitBehaviour>> s_current;
// One entry for each scene name; a later update replaces the earlier one.
PerRun<std::map<std::string, CameraInfo>> s_cameraInfoByScene;

} // namespace

void SceneInitBehaviour::Describe(Type<SceneInitBehaviour>& type) {
    type.Base<StateBehaviour>().OptionalField("m_sceneCamera", &SceneInitBehaviour::m_sceneCamera);
}

const Handle<SceneInitBehaviour>& SceneInitBehaviour::CurrentInitBehaviour() {
    return *s_current;
}

void SceneInitBehaviour::UpdateCameraInfo() const {
    if (m_sceneCamera) {
        const Transform& place = *m_sceneCamera->GetTransform();
        (*s_cameraInfoByScene)[SceneLoader::CurrentSceneName()] = {
            place.Position(), place.Rotation(), m_sceneCamera->FieldOfView(), m_sceneCamera->OrthographicSize()};
    }
}

void SceneInitBehaviour::OnWake() {
    const auto found = s_cameraInfoByScene->find(SceneLoader::CurrentSceneName());
    // On a first visit there is no entry, and the camera stays as the scene has it.
    if (found == s_cameraInfoByScene->end() || !m_sceneCamera) {
        return;
    }
    const CameraInfo& info = found->second;
    m_sceneCamera->GetTransform()->SetPosition(info.m_position);
    m_sceneCamera->GetTransform()->SetRotation(info.m_rotation);
    m_sceneCamera->SetFieldOfView(info.m_fieldOfView);
    m_sceneCamera->SetOrthographicSize(info.m_orthographicSize);
}

void SceneInitBehaviour::OnEnable() {
    StateBehaviour::OnEnable();
    *s_current = this;
}

void SceneInitBehaviour::OnDisable() {
    StateBehaviour::OnDisable();
    // Another behaviour may have been enabled before this one is disabled. It is then the current
    // one, and clearing without this check would lose it.
    if (*s_current == this) {
        *s_current = nullptr;
    }
}

} // namespace Velmor
