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

PerRun<Handle<SceneInitBehaviour>> current;
PerRun<std::map<std::string, CameraInfo>> cameraInfoByScene;

} // namespace

void SceneInitBehaviour::Describe(Type<SceneInitBehaviour>& type) {
    type.Base<StateBehaviour>().OptionalField("m_sceneCamera", &SceneInitBehaviour::m_sceneCamera);
}

const Handle<SceneInitBehaviour>& SceneInitBehaviour::CurrentInitBehaviour() {
    return *current;
}

void SceneInitBehaviour::UpdateCameraInfo() const {
    if (m_sceneCamera) {
        const Transform& place = *m_sceneCamera->GetTransform();
        (*cameraInfoByScene)[SceneLoader::CurrentSceneName()] = {
            place.Position(), place.Rotation(), m_sceneCamera->FieldOfView(), m_sceneCamera->OrthographicSize()};
    }
}

void SceneInitBehaviour::OnWake() {
    const auto found = cameraInfoByScene->find(SceneLoader::CurrentSceneName());
    if (found == cameraInfoByScene->end() || !m_sceneCamera) {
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
    *current = this;
}

void SceneInitBehaviour::OnDisable() {
    StateBehaviour::OnDisable();
    if (*current == this) {
        *current = nullptr;
    }
}

} // namespace Velmor
