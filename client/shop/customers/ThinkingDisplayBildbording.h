#pragma once

#include "platform/math/Vectors.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Camera;
class Canvas;
class Transform;

/// The thinking bubble over an ordinary customer. It keeps facing the camera as it did when it was set up.
class ThinkingDisplayBildbording final : public Component {
public:
    static void Describe(Type<ThinkingDisplayBildbording>& type);

    void SetUp(const Handle<Camera>& camera);

private:
    void OnEnable() override;
    void Update() override;
    void FaceCamera() const;

    Handle<Canvas> m_canvas;
    Handle<Transform> m_cameraTransform;
    Quaternion m_orgRotation;
};

} // namespace Velmor
