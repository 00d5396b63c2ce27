/*
 * Applies or lifts one lock on a button, a mouse behaviour or a plain object. SetLocked acts only
 * on a change of state and picks the effect by lock type: deactivating the object, greying it out,
 * or switching its interactability. Greying out leaves the target interactable and overrides its
 * click, so that a tap can explain the lock.
 */
#include "client/ui/locks/ProgressionLockElement.h"

#include "client/frame/ObjectFlagManager.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Format.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void ProgressionLockElement::Describe(Type<ProgressionLockElement>& type) {
    type.Field("m_missionStateType", &ProgressionLockElement::m_missionStateType)
        .Field("m_lockType", &ProgressionLockElement::m_lockType)
        .OptionalField("m_button", &ProgressionLockElement::m_button)
        .OptionalField("m_onMouseBehaviour", &ProgressionLockElement::m_onMouseBehaviour)
        .OptionalField("m_object", &ProgressionLockElement::m_object)
        .Field("m_tryToClickString", &ProgressionLockElement::m_tryToClickString);
}

void ProgressionLockElement::OnInteractableClicked() {
    // Without a text the tap is still overridden, but no message appears.
    if (m_tryToClickString.HasValue()) {
        TooltipManager::GlobalMessage(m_tryToClickString.GetLocalizedString());
    }
}

std::string ProgressionLockElement::ToString() const {
    return Format("{0} - {1} | Mission {2}", Target() ? Target()->Name() : "NO TARGET", m_lockType, m_missionStateType);
}

// The button wins over the mouse behaviour, and the plain object counts only if neither is set.
Handle<SceneObject> ProgressionLockElement::Target() const {
    if (m_button) {
        return m_button->Owner();
    }
    return m_onMouseBehaviour ? m_onMouseBehaviour->Owner() : m_object;
}

void ProgressionLockElement::SetLocked(bool locked) {
    // The new state is stored even when there is no target, so a later call with the same state
    // does nothing.
    if (std::exchange(m_lockActivated, locked) == locked || !Target()) {
        return;
    }
    switch (m_lockType) {
        case LockType::Deactivate: return ObjectFlagManager::SetActive(Target(), !locked, this);
        case LockType::GreyOut: return SetGreyedOut(locked);
        case LockType::Interactability: return SetTargetInteractable(!locked);
    }
}

void ProgressionLockElement::SetGreyedOut(bool greyed) {
    // Adding and removing name the same object and method, so that the removal matches what was
    // added.
    constexpr auto Refuse = &ProgressionLockElement::OnInteractableClicked;
    if (m_button) {
        SetButtonDimmed(greyed);
        if (greyed) {
            PromptManager::ButtonEvents().AddOverrideToButton(m_button, this, Refuse);
        } else {
            PromptManager::ButtonEvents().RemoveOverrideFromButton(m_button, this, Refuse);
        }
    } else if (m_onMouseBehaviour) {
        if (greyed) {
            m_onMouseBehaviour->MouseDownOverrideEvent.Add(this, Refuse);
        } else {
            m_onMouseBehaviour->MouseDownOverrideEvent.Remove(this, Refuse);
        }
    }
}

void ProgressionLockElement::SetButtonDimmed(bool dimmed) {
    const Handle<Graphic> graphic = m_button->TargetGraphic();
    if (!graphic) {
        return;
    }
    // Taken once, before the first change of colour, so that unlocking restores the undimmed
    // colour.
    if (!m_originalButtonTargetGraphicColor) {
        m_originalButtonTargetGraphicColor = graphic->GetColor();
    }
    graphic->SetColor(dimmed ? graphic->GetColor() * m_button->DisabledTint() : *m_originalButtonTargetGraphicColor);
}

void ProgressionLockElement::SetTargetInteractable(bool interactable) const {
    if (m_button) {
        m_button->SetInteractable(interactable);
    } else if (m_onMouseBehaviour) {
        m_onMouseBehaviour->SetInteractable(interactable);
    }
}

} // namespace Velmor
