/*
 * Follows one finger from a press off the interface until it lifts, and raises start, update and
 * end events once it has moved past the drag threshold; a press that ends short of that raises
 * none.
 */
#include "platform/world/TouchInputController.h"

#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

Vector3 At(const Touch& touch) {
    return {touch.position, 0};
}

} // namespace

void TouchInputController::Describe(Type<TouchInputController>& type) {
    type.Base<Component>();
}

// Raises no OnDragEnd, so a drag cut off by blocking, disabling or a lost touch ends silently.
void TouchInputController::OnDisable() {
    m_finger.reset();
    m_dragging = false;
}

void TouchInputController::Update() {
    const Pointers& pointers = Input::Raw();
    if (TouchCameraController::BlockInput()) {
        OnDisable();
        return;
    }
    if (!m_finger) {
        const Touch* touch = pointers.Primary();
        if (touch && touch->began && !Input::IsPointerOverUi(touch->id)) {
            m_finger = touch->id;
        }
        return;
    }
    const Touch* touch = pointers.Find(*m_finger);
    if (!touch) {
        OnDisable();
        return;
    }
    if (!m_dragging && glm::distance(touch->position, touch->start) >= Input::DragThreshold()) {
        m_dragging = true;
        // Carries the place of the press, not the present one; the update that follows in the same
        // frame brings listeners up to the finger.
        OnDragStart.Raise(Vector3(touch->start, 0));
    }
    if (m_dragging && touch->delta != Vector2()) {
        OnDragUpdate.Raise(At(*touch));
    }
    if (touch->ended) {
        if (m_dragging) {
            OnDragEnd.Raise(At(*touch));
        }
        OnDisable();
    }
}

} // namespace Velmor
