/*
 * Turns a collider's reports into presses, drags and releases. A press is not carried out when it
 * is reported: OnColliderPressed passes it to the queue, which calls ExecuteMouseDown on the
 * winner at the end of the frame. Holding, releasing and leaving are handled directly. The pressed
 * flag links these steps, and the last selected object is shared by all instances.
 */
#include "client/ui/pointer/OnMouseBehaviour.h"

#include "client/frame/input/EventSystemController.h"
#include "client/ui/pointer/OnMouseBehaviourQueue.h"
#include "engine/base/TimeWrapper.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"

namespace Velmor {

void OnMouseBehaviour::Describe(Type<OnMouseBehaviour>& type) {
    type.Base<Component>()
        .Field("m_interactable", &OnMouseBehaviour::m_interactable)
        .Field("m_priority", &OnMouseBehaviour::m_priority)
        .Field("m_requireIsPressedForMouseUp", &OnMouseBehaviour::m_requireIsPressedForMouseUp)
        .Field("m_cancelIsPressedOnMouseOverUI", &OnMouseBehaviour::m_cancelIsPressedOnMouseOverUI)
        .Field("m_cancelIsPressedOnMouseDrag", &OnMouseBehaviour::m_cancelIsPressedOnMouseDrag)
        .Field("m_maxPixelDragBeforeCancel", &OnMouseBehaviour::m_maxPixelDragBeforeCancel)
        .Field("m_maxSecondsBeforeDragCancel", &OnMouseBehaviour::m_maxSecondsBeforeDragCancel)
        .Field("m_interactCooldown", &OnMouseBehaviour::m_interactCooldown)
        .Field("m_whiteListedWhenStatesAreInvalid", &OnMouseBehaviour::m_whiteListedWhenStatesAreInvalid);
}

bool OnMouseBehaviour::CanInteract() const {
    if (!m_interactable || m_currentInteractCooldown > 0 || BlockAllMouseBehaviours() ||
        Input::Raw().HasSecondFinger()) {
        return false;
    }
    // These two blocks are tested before the whitelist flag is read, so that flag cannot lift
    // them.
    if (EventSystemController::HardBlock() || EventSystemController::DisableTimerActive()) {
        return false;
    }
    const bool gated = EventSystemController::EventSystemIsEnabled();
    return !gated || m_whiteListedWhenStatesAreInvalid;
}

void OnMouseBehaviour::SetInteractable(bool interactable) {
    m_interactable = interactable;
    OnInteractabilityChanged();
}

void OnMouseBehaviour::SetIsPressed(bool pressed) {
    if (pressed) {
        s_run->lastSelected = this;
        // The second test in the next branch catches a press whose flag a drag cleared directly in
        // OnColliderHeld: its MouseCanceled is still owed.
        m_pressWasCanceled = false;
    } else if (m_isPressed || !m_pressWasCanceled) {
        s_run->lastSelected = nullptr;
        // Runs before the flag changes, so an override can still read from IsPressed whether the
        // press was live.
        MouseCanceled();
        m_pressWasCanceled = true;
    }
    m_isPressed = pressed;
}

void OnMouseBehaviour::OnColliderPressed() {
    if (!CanInteract()) {
        SetIsPressed(false);
    } else if (!YieldsToInterface()) {
        OnMouseBehaviourQueue::QueueMouseDown(this);
    }
}

void OnMouseBehaviour::ExecuteMouseDown() {
    // Asked a second time, because the interface may have come under the pointer between the
    // report and the end of the frame.
    if (YieldsToInterface()) {
        return;
    }
    if (MouseDownOverrideEvent.HasHandlers()) {
        // An override leaves the pressed flag, time and position untouched, so no drag check or
        // cooldown follows from it.
        MouseDownOverrideEvent.Raise();
        return;
    }
    MouseDownEvent.Raise();
    MouseDown();
    SetIsPressed(true);
    m_pressTime = TimeWrapper::UtcNow();
    m_pressPosition = Input::Raw().Position();
}

void OnMouseBehaviour::OnColliderHeld() {
    if (Input::Raw().HasSecondFinger()) {
        SetIsPressed(false);
    } else if (!CanInteract()) {
        return;
    }
    if (YieldsToInterface()) {
        return;
    }
    if (m_isPressed && HasBecomeDrag()) {
        if (m_cancelIsPressedOnMouseDrag) {
            SetIsPressed(false);
        } else {
            m_isPressed = false;
        }
    }
    MouseDragEvent.Raise();
    MouseDrag();
}

void OnMouseBehaviour::OnColliderReleased() {
    if (CanInteract()) {
        if (EventSystemController::IsPointerOverUI()) {
            SetIsPressed(false);
        }
        if (m_isPressed) {
            // Started before the released events, so with a cooldown above 0 a handler that asks
            // CanInteract is already told no.
            StartCooldown();
        } else if (m_requireIsPressedForMouseUp) {
            return;
        }
        MouseUpEvent.Raise();
        MouseUpWithObjectEvent.Raise(*this);
        MouseUp();
    }
    // Also reached when the object can no longer be touched, so a press that began before a block
    // does not stay set.
    SetIsPressed(false);
}

void OnMouseBehaviour::OnColliderLeft() {
    if (CanInteract()) {
        MouseExitEvent.Raise();
        MouseExit();
    }
}

bool OnMouseBehaviour::YieldsToInterface() {
    const bool overInterface = EventSystemController::IsPointerOverUI();
    if (overInterface && m_cancelIsPressedOnMouseOverUI) {
        SetIsPressed(false);
    }
    return overInterface;
}

bool OnMouseBehaviour::HasBecomeDrag() const {
    // Both limits must be reached. With the defaults of 0.05 seconds and 2 pixels, a move of 5
    // pixels after 0.02 seconds keeps the press, and the same 5 pixels at 0.06 seconds make it a
    // drag. The distance is measured straight from the start, not along the path.
    return (TimeWrapper::UtcNow() - m_pressTime).TotalSeconds() >= m_maxSecondsBeforeDragCancel &&
           glm::distance(Input::Raw().Position(), m_pressPosition) >= m_maxPixelDragBeforeCancel;
}

void OnMouseBehaviour::StartCooldown() {
    // The object does not count down by itself: unless it is registered with the queue, it would
    // stay untouchable.
    m_currentInteractCooldown = m_interactCooldown;
    OnMouseBehaviourQueue::CountDownCooldown(this);
}

} // namespace Velmor
