/*
 * Turns the primary touch of each frame into calls on the ColliderHandlers of one object. A touch
 * that has just begun picks the collider and its handlers anew, and later frames use that list
 * until the touch ends, which empties it. Within one frame, leaving is told before holding, and
 * holding before release.
 */
#include "platform/input/ColliderPress.h"

#include "platform/input/Collider.h"
#include "platform/scene/Log.h"
#include "platform/scene/Transform.h"

namespace Velmor {

void ColliderPress::Advance(const Pointers& pointers) {
    const Touch* touch = pointers.Primary();
    if (!touch) {
        return;
    }
    if (touch->began) {
        Begin(touch->position);
        return;
    }
    const bool inside = m_collider && m_collider->IsUnder(touch->position);
    // The exchange stores this frame's answer and yields the last one, so each exit is told once,
    // and again if the finger returns and leaves again.
    if (std::exchange(m_inside, inside) && !inside) {
        Tell(&ColliderHandler::OnColliderLeft);
    }
    // A pointer that moved as it lifted is first held where it ended, so that what it drags is dropped there.
    if (!touch->ended || touch->delta != Vector2()) {
        Tell(&ColliderHandler::OnColliderHeld);
    }
    if (touch->ended) {
        Tell(&ColliderHandler::OnColliderReleased);
        m_handlers.clear();
    }
}

void ColliderPress::Begin(Vector2 screenPoint) {
    m_handlers.clear();
    m_collider = Collider::At(screenPoint);
    m_inside = true;
    // Climbs from the collider's object and stops at the first one with a running handler. All
    // such handlers on that object hear the press, and none further up.
    for (Ptr<Transform> step = m_collider ? m_collider->GetTransform() : nullptr; step && m_handlers.empty();
         step = step->Parent()) {
        for (const Ref<Component>& component : step->Owner()->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<ColliderHandler*>(component.Get())) {
                m_handlers.emplace_back(component);
            }
        }
    }
    Tell(&ColliderHandler::OnColliderPressed);
}

void ColliderPress::Tell(void (ColliderHandler::*hook)()) const {
    for (const Handle<Component>& component : m_handlers) {
        // An earlier hook may have switched this component off, so it is checked right before its
        // own call.
        if (component && component->IsActiveAndEnabled()) {
            Guarded(component.Get(), [&] { (dynamic_cast<ColliderHandler&>(*component).*hook)(); });
        }
    }
}

} // namespace Velmor
