/*
 * Turns its object towards a camera on each update. The camera's transform is looked up once, in
 * OnStart, so a later change of m_camera or of the scene's camera goes unnoticed.
 */
#include "client/ui/camera/LookAtCamera.h"

#include "client/frame/scenes/SceneInitBehaviour.h"
#include "platform/assets/Authoring.h"
#include "platform/world/Camera.h"

namespace Velmor {

void LookAtCamera::Describe(Type<LookAtCamera>& type) {
    type.Base<Component>().OptionalField("m_camera", &LookAtCamera::m_camera);
}

void LookAtCamera::OnStart() {
    m_cameraTransform =
        (m_camera ? m_camera : SceneInitBehaviour::CurrentInitBehaviour()->SceneCamera())->GetTransform();
}

void LookAtCamera::Update() {
    if (m_cameraTransform) {
        GetTransform()->LookAt(m_cameraTransform->Position());
    }
}

} // namespace Velmor
