#pragma once

#include <optional>

#include "client/characters/models/ModelController.h"
#include "platform/math/Vectors.h"

namespace Velmor {

class AnimatorController;
class TailMotion;

/// Sits on every animated character of the game, customers and neighbours alike, and is what the shop, the cutscenes
/// and the character screens move them by: it walks them, turns them to face a point or the way they go, and has the
/// neck follow something. The turning happens after the pose, a share of the remaining turn each frame.
class CharacterModelController : public ModelController {
public:
    static void Describe(Type<CharacterModelController>& type);

    void SetWalking(bool walk);
    bool IsWalking() const { return m_isWalking; }
    /// Turns the whole model about the vertical until it faces the point, as seen from `currentPos` if that is given
    /// and otherwise from where the model stands. A point straight above or below that changes nothing.
    void UpdateLookAtPosition(Vector3 lookAtPosition, std::optional<Vector3> currentPos = std::nullopt);
    /// The neck follows the target from now on. None puts it back as it lay when the model woke.
    void SetNeckLookAt(Handle<Transform> targetTransform);
    /// The way that the whole model turns towards, once one has been asked for.
    const std::optional<Quaternion>& TurnTarget() const { return m_turnToRotation; }

    /// For walking about the shop, and for speakers that walk in.
    Handle<AnimatorController> m_realAnimatorController;
    /// For speaking in a cutscene and posing on a character screen.
    Handle<AnimatorController> m_cutsceneAnimatorController;
    /// Cutscenes switch it off. That of the rig's tail attachment unless the template names another.
    Handle<TailMotion> m_tailAnimator;
    /// The rig's neck, which the look-at turns, unless the template names another; none on a rig without one.
    Handle<Transform> m_neckJoint;
    /// Shares of the remaining turn done in each frame.
    float m_neckLookAtSpeed = 0.7f;
    float m_turnToSpeed = 0.2f;

private:
    void OnWake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    bool m_isWalking = false;
    /// Where the model stood in the frame before, while it walked. Kept when it stops.
    std::optional<Vector3> m_lastPos;
    Handle<Transform> m_neckLookAtTransform;
    /// Where the look-at left the neck in the frame before; the next frame blends on from there, not from the pose.
    Quaternion m_lastNeckRotation;
    /// How the neck lay on its parent when the model woke. Kept on the parent rather than in the world, so that a
    /// model that has turned since gets its head back straight.
    Quaternion m_orgNeckRotation;
    std::optional<Quaternion> m_turnToRotation;
};

} // namespace Velmor
