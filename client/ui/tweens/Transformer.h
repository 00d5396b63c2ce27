#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

/// Keeps its object spinning.
class Transformer final : public Component {
public:
    static void Describe(Type<Transformer>& type);

    float m_rotationSpeed = 1;
    /// Degrees a second about the object's own axes, at speed 1.
    Vector3 m_rotationAmount;

private:
    void Update() override;
};

} // namespace Velmor
