/*
 * Turns a character's body and neck and passes its walking state to the animator. While the
 * character walks, Update takes the heading from the movement between two frames and stores it as
 * the rotation to turn to. LateUpdate then eases the body towards that rotation and the neck
 * towards its look-at target. References set in the authored data come first, and OnWake takes
 * missing ones from the rig.
 */
#include "client/characters/models/CharacterModelController.h"

#include "core/Format.h"
#include "core/Type.h"
#include "platform/animation/Animator.h"
#include "platform/math/Rotations.h"
#include "platform/rig/Rig.h"
#include "platform/rig/TailMotion.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneCodecs.h"

namespace Velmor {

void CharacterModelController::Describe(Type<CharacterModelController>& type) {
    type.Base<ModelController>()
        .OptionalField("m_realAnimatorController", &CharacterModelController::m_realAnimatorController)
        .OptionalField("m_cutsceneAnimatorController", &CharacterModelController::m_cutsceneAnimatorController)
        .OptionalField("m_tailAnimator", &CharacterModelController::m_tailAnimator)
        .OptionalField("m_neckJoint", &CharacterModelController::m_neckJoint)
        .Field("m_neckLookAtSpeed", &CharacterModelController::m_neckLookAtSpeed)
        .Field("m_turnToSpeed", &CharacterModelController::m_turnToSpeed);
}

void CharacterModelController::OnWake() {
    const Handle<Rig> rig = Require<Rig>();
    if (!m_animator) {
        m_animator = rig->GetAnimator();
    }
    if (!m_neckJoint) {
        m_neckJoint = rig->NeckJoint();
    }
    if (m_neckJoint) {
        // The resting rotation is kept before any look-at turns the joint, and SetNeckLookAt
        // returns to it.
        m_orgNeckRotation = m_neckJoint->LocalRotation();
    }
    if (!m_tailAnimator && rig->TailAttachment()) {
        m_tailAnimator = rig->TailAttachment()->Owner()->Find<TailMotion>();
    }
}

void CharacterModelController::OnEnable() {
    // m_isWalking outlasts a time switched off, so the animator is given the flag again.
    if (m_isWalking) {
        SetWalking(true);
    }
}

void CharacterModelController::SetWalking(bool walk) {
    m_isWalking = walk;
    if (m_animator) {
        m_animator->SetFlag("Walking", walk);
    }
}

void CharacterModelController::UpdateLookAtPosition(Vector3 lookAtPosition, std::optional<Vector3> currentPos) {
    // Without currentPos the direction starts at the character itself. Update passes the last
    // position instead, so a step from (0,0,0) to (1,0,0) faces along x. Dropping y keeps the body
    // upright on slopes.
    Vector3 direction = lookAtPosition - currentPos.value_or(GetTransform()->Position());
    direction.y = 0;
    // A walker that stood still, or a point straight above, gives no way to face: the turn before stands.
    if (glm::dot(direction, direction) < 1e-10f) {
        return;
    }
    m_turnToRotation = LookRotation(glm::normalize(direction));
}

void CharacterModelController::SetNeckLookAt(Handle<Transform> targetTransform) {
    if (!m_neckJoint) {
        Log::Warning(Format("NeckJoint is NULL. Character: {0}", Owner()->Name()));
        return;
    }
    m_neckLookAtTransform = std::move(targetTransform);
    // Easing starts from the neck's present rotation in the world, so a new target causes no jump.
    // A null target ends the look-at and puts the neck back at rest in one step.
    m_lastNeckRotation = m_neckJoint->Rotation();
    if (!m_neckLookAtTransform) {
        m_neckJoint->SetLocalRotation(m_orgNeckRotation);
    }
}

void CharacterModelController::Update() {
    if (!m_isWalking) {
        return;
    }
    const Vector3 position = GetTransform()->Position();
    // The first walking frame has no earlier position to compare with and only records one.
    if (m_lastPos) {
        UpdateLookAtPosition(position, m_lastPos);
    }
    m_lastPos = position;
}

void CharacterModelController::LateUpdate() {
    // The body first, so that the neck ends the frame turned as the look-at left it.
    if (m_turnToRotation) {
        const Ptr<Transform> transform = GetTransform();
        // m_turnToSpeed is the share of the remaining turn taken in each frame: at 0.1, 90 degrees
        // leave 81, then 72.9. The target is kept, so the turn goes on after the walking stops.
        transform->SetRotation(Slerp(transform->Rotation(), *m_turnToRotation, m_turnToSpeed));
    }
    if (m_neckLookAtTransform && m_neckJoint) {
        const Vector3 toTarget = m_neckLookAtTransform->Position() - m_neckJoint->Position();
        // A target at the neck itself gives no way to look: the neck stays as it was turned.
        if (glm::dot(toTarget, toTarget) > 1e-8f) {
            // The neck eases from the rotation stored last frame and not from the joint's present
            // one, so the body's turn above does not enter into it.
            m_lastNeckRotation = Slerp(m_lastNeckRotation, LookRotation(glm::normalize(toTarget)), m_neckLookAtSpeed);
        }
        m_neckJoint->SetRotation(m_lastNeckRotation);
    }
}

} // namespace Velmor
