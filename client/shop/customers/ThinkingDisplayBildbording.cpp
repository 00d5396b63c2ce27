/*
 * Turns a bubble with the camera. SetUp stores the camera's transform and the bubble's own
 * rotation, and FaceCamera combines the two on enabling and on each update. Until a camera is
 * given the rotation is left alone.
 */
#include "client/shop/customers/ThinkingDisplayBildbording.h"

#include "core/Type.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Canvas.h"
#include "platform/world/Camera.h"

namespace Velmor {

void ThinkingDisplayBildbording::Describe(Type<ThinkingDisplayBildbording>& type) {
    type.Base<Component>().OptionalField("m_canvas", &ThinkingDisplayBildbording::m_canvas);
}

void ThinkingDisplayBildbording::SetUp(const Handle<Camera>& camera) {
    if (m_canvas) {
        m_canvas->SetCamera(camera);
    }
    m_cameraTransform = camera ? camera->GetTransform() : nullptr;
    // Kept as the offset from the camera, so a tilt present now remains visible.
    m_orgRotation = GetTransform()->Rotation();
}

void ThinkingDisplayBildbording::OnEnable() {
    FaceCamera();
}

void ThinkingDisplayBildbording::Update() {
    FaceCamera();
}

void ThinkingDisplayBildbording::FaceCamera() const {
    if (m_cameraTransform) {
        GetTransform()->SetRotation(m_cameraTransform->Rotation() * m_orgRotation);
    }
}

} // namespace Velmor
