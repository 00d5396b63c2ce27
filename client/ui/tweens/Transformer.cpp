/*
 * Rotates its object in each update by an amount scaled with the frame time, which keeps the pace
 * independent of the frame rate.
 */
#include "client/ui/tweens/Transformer.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {

void Transformer::Describe(Type<Transformer>& type) {
    type.Base<Component>()
        .Field("m_rotationSpeed", &Transformer::m_rotationSpeed)
        .Field("m_rotationAmount", &Transformer::m_rotationAmount);
}

void Transformer::Update() {
    // A negative speed stops the spin and does not reverse it. Negative values in
    // `m_rotationAmount` do that.
    if (m_rotationSpeed > 0) {
        GetTransform()->Rotate(m_rotationAmount * m_rotationSpeed * FrameTime::Delta());
    }
}

} // namespace Velmor
