#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class Camera;

/// Keeps its object turned towards a camera: the scene's, unless it names one.
class LookAtCamera final : public Component {
public:
    static void Describe(Type<LookAtCamera>& type);

private:
    void OnStart() override;
    void Update() override;

    Handle<Camera> m_camera;
    Handle<Transform> m_cameraTransform;
};

} // namespace Velmor
