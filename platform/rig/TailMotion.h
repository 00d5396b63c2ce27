#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Swings the chain of bones below its object as a tail swings: from its last child, the tail hung last, down through
/// the first child of each. It lags behind the character's turns and steps, and sways a little while it stands.
/// Switched off, the bones lie as they did.
class TailMotion final : public Component {
public:
    static void Describe(Type<TailMotion>& type);

    /// Degrees of the sway at rest, to either side.
    float sway = 8;
    /// Sways a second.
    float swayRate = 0.5f;
    /// Degrees to the side for each unit a second that the tail's root moves across, and for each degree a second it
    /// turns.
    float drag = 25;
    float turnDrag = 0.03f;
    /// Of the spring from each bone to the one before it.
    float stiffness = 60;
    float damping = 9;

private:
    struct Segment {
        Handle<Transform> bone;
        Quaternion rest;
        float angle = 0;
        float speed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Takes the chain again when another tail hangs here.
    void FindChain();
    void PutBack();

    std::vector<Segment> m_segments;
    Vector3 m_lastPosition;
    Vector3 m_lastForward{0, 0, 1};
    float m_time = 0;
};

} // namespace Velmor
