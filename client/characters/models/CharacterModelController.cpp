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
        .OptionalField("m_neckJoint", &CharacterModelController::m_neckJoint);
}

void CharacterModelController::OnWake() {
    m_rig = Require<Rig>();
    if (!m_animator) {
        m_animator = m_rig->GetAnimator();
    }
    if (!m_neckJoint) {
        m_neckJoint = m_rig->NeckJoint();
    }
    if (!m_tailAnimator && m_rig->TailAttachment()) {
        m_tailAnimator = m_rig->TailAttachment()->Owner()->Find<TailMotion>();
    }
}

void CharacterModelController::OnEnable() {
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
    Vector3 direction = lookAtPosition - currentPos.value_or(GetTransform()->Position());
    direction.y = 0;
    // A walker that stood still, or a point straight above, gives no way to face: the turn before stands.
    if (glm::dot(direction, direction) < 1e-10f) {
        return;
    }
    m_turnToRotation = LookRotation(glm::normalize(direction));
    m_rig->SetFacing(m_turnToRotation);
}

void CharacterModelController::SetNeckLookAt(Handle<Transform> targetTransform) {
    if (!m_neckJoint) {
        Log::Warning(Format("NeckJoint is NULL. Character: {0}", Owner()->Name()));
        return;
    }
    m_rig->SetNeckTarget(std::move(targetTransform));
}

void CharacterModelController::Update() {
    if (!m_isWalking) {
        return;
    }
    const Vector3 position = GetTransform()->Position();
    if (m_lastPos) {
        UpdateLookAtPosition(position, m_lastPos);
    }
    m_lastPos = position;
}

} // namespace Velmor
