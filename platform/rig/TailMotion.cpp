/*
 * Simulates the tail as a row of damped springs that turn about the vertical axis of each bone. In
 * LateUpdate the root's sideways speed, its turning and a sine sway add up to one lead angle. The
 * first bone chases that angle and each further bone the one before it. The angles are then set on
 * top of the rest rotations that FindChain recorded, and PutBack restores those rotations.
 */
#include "platform/rig/TailMotion.h"

#include <numbers>

#include "core/Type.h"
#include "platform/math/Rotations.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Transform.h"

namespace Velmor {
namespace {

/// Degrees to either side.
constexpr float MostSwing = 45;

} // namespace

void TailMotion::Describe(Type<TailMotion>& type) {
    type.Base<Component>()
        .Field("sway", &TailMotion::sway)
        .Field("swayRate", &TailMotion::swayRate)
        .Field("drag", &TailMotion::drag)
        .Field("turnDrag", &TailMotion::turnDrag)
        .Field("stiffness", &TailMotion::stiffness)
        .Field("damping", &TailMotion::damping);
}

void TailMotion::OnEnable() {
    m_lastPosition = GetTransform()->Position();
    m_lastForward = GetTransform()->Forward();
    FindChain();
}

void TailMotion::OnDisable() {
    PutBack();
}

void TailMotion::PutBack() {
    for (const Segment& segment : std::exchange(m_segments, {})) {
        if (segment.bone) {
            segment.bone->SetLocalRotation(segment.rest);
        }
    }
}

void TailMotion::FindChain() {
    const int count = GetTransform()->ChildCount();
    const Handle<Transform> first = count > 0 ? GetTransform()->Child(count - 1) : nullptr;
    // The first bone stands for the whole chain: while it is still the last child, the segments
    // keep their angles and speeds.
    if (!m_segments.empty() && m_segments.front().bone == first) {
        return;
    }
    // The old chain goes back to rest before the new one is read, or a bone in both would have its
    // swung pose recorded as its rest.
    PutBack();
    for (Handle<Transform> bone = first; bone; bone = bone->ChildCount() > 0 ? bone->Child(0) : nullptr) {
        m_segments.push_back({bone, bone->LocalRotation()});
    }
}

void TailMotion::LateUpdate() {
    FindChain();
    const float delta = FrameTime::Delta();
    const Ptr<Transform> transform = GetTransform();
    const Vector3 position = transform->Position();
    const Vector3 forward = transform->Forward();
    // Without elapsed time the divisions below would fail. Returning before the last position and
    // forward are stored leaves that movement to be counted in the next frame.
    if (delta <= 0 || m_segments.empty()) {
        return;
    }
    m_time += delta;
    // The velocity is turned into the object's own axes, so that x is the movement to its side
    // whichever way it faces.
    const Vector3 across = glm::inverse(transform->Rotation()) * ((position - m_lastPosition) / delta);
    // The y of the cross product acts as the sine and the dot product as the cosine, which gives a
    // signed angle: from (0, 0, 1) to (1, 0, 0) is +90 degrees.
    const float turned =
        glm::degrees(std::atan2(glm::cross(m_lastForward, forward).y, glm::dot(m_lastForward, forward))) / delta;
    m_lastPosition = position;
    m_lastForward = forward;
    // What the root is carried towards, the tail swings away from.
    const float lead = std::clamp(
        sway * std::sin(m_time * swayRate * 2 * std::numbers::pi_v<float>) + across.x * drag - turned * turnDrag,
        -MostSwing, MostSwing);
    // Each bone chases the one before it, so that a turn runs down the tail as a wave. A long frame is taken in steps.
    const int steps = std::clamp(static_cast<int>(std::ceil(delta / (1 / 120.0f))), 1, 8);
    // A frame of 0.02 s gives ceil(2.4) = 3 steps of about 0.0067 s. One of 1/3 s would need 40,
    // is held at 8, and so has steps of about 0.042 s.
    const float step = delta / steps;
    for (int repeat = 0; repeat < steps; ++repeat) {
        float before = lead;
        for (Segment& segment : m_segments) {
            segment.speed += (stiffness * (before - segment.angle) - damping * segment.speed) * step;
            segment.angle += segment.speed * step;
            before = segment.angle;
        }
    }
    float previous = 0;
    for (const Segment& segment : m_segments) {
        if (segment.bone) {
            // The angles are measured from the rest pose of the whole chain, and a bone already
            // inherits its parent's turn, so only the difference is set: angles of 10, 16 and 18
            // become local turns of 10, 6 and 2.
            segment.bone->SetLocalRotation(segment.rest * FromEulerAngles({0, segment.angle - previous, 0}));
        }
        previous = segment.angle;
    }
}

} // namespace Velmor
