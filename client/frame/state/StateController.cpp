/*
 * Applies the answer of a StateValidator to a piece of the HUD by switching its object, sliding it
 * or enabling a component. A controller marked as such listens to StateManager's late event; the
 * others are reached through the m_children of a parent. ValidateStates therefore runs down a
 * tree, which must have no cycles.
 */
#include "client/frame/state/StateController.h"

#include "client/frame/ObjectFlagManager.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/tweens/AnchoredMoveTween.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void StateController::Describe(Type<StateController>& type) {
    type.Base<Component>()
        .Field("m_stateValidator", &StateController::m_stateValidator)
        .Field("m_controlType", &StateController::m_controlType)
        .OptionalField("m_tweener", &StateController::m_tweener)
        .OptionalField("m_enableBehaviour", &StateController::m_enableBehaviour)
        .Field("m_isController", &StateController::m_isController)
        .OptionalField("m_children", &StateController::m_children);
}

void StateController::ValidateStates() {
    const bool valid = m_stateValidator.GetStatesAreValid();
    switch (m_controlType) {
        case ControlType::Activate: ObjectFlagManager::SetActive(Owner(), valid, this); break;
        case ControlType::Tween: Slide(valid); break;
        case ControlType::Enable: ObjectFlagManager::SetEnabled(m_enableBehaviour, valid, this); break;
        case ControlType::Children: break;
    }
    for (const Handle<StateController>& child : m_children) {
        child->ValidateStates();
    }
    // Cleared only after the switch, so that Slide still sees the first validation and jumps into
    // place instead of playing.
    m_firstValidate = false;
}

void StateController::OnStart() {
    if (m_controlType == ControlType::Tween) {
        const Vector2 position = m_tweener->RectTransform()->AnchoredPosition();
        // Takes the end that is nearer as the current one. With the minimum at 0, the maximum at
        // 200 and the piece at 30, 170 > 30 gives true.
        m_atValidPos = glm::distance(position, m_tweener->m_maxVal) > glm::distance(position, m_tweener->m_minVal);
    }
    if (m_isController) {
        StateManager::LateOnStateChanged->Add(this, &StateController::ValidateStates);
    }
}

void StateController::Slide(bool valid) {
    if (valid == m_atValidPos && !m_tweener->IsPlaying()) {
        return;
    }
    m_atValidPos = valid;
    // An inactive object, or one validated for the first time, goes straight to its end without an
    // animation.
    if (Owner()->IsActiveInHierarchy() && !m_firstValidate) {
        m_tweener->m_flipMinMax = valid;
        m_tweener->Play();
        return;
    }
    m_tweener->Stop();
    if (valid) {
        m_tweener->SetToMinVal();
    } else {
        m_tweener->SetToMaxVal();
    }
}

} // namespace Velmor
