/*
 * Follows one touch that began over the interface. Begin picks the handler that gets the press,
 * LookForDrag may give the touch to one that wants to drag, Hold tells both in each later frame,
 * and End clears the state and reports how it went. Handlers are searched from the hit object
 * upwards, passing over those that are not running. Input must have noted the touches over the
 * interface before Advance is called.
 */
#include "platform/input/UiPress.h"

#include "platform/input/Input.h"

namespace Velmor {
namespace {

/// Calls the handler if it still runs. What it throws is logged, so that the press is never left half done.
template <class Call>
void Tell(const Handle<Component>& component, Call call) {
    if (PointerHandler* handler = RunningHandler(component)) {
        Guarded(component.Get(), [&] { call(*handler); });
    }
}

} // namespace

PointerHandler* RunningHandler(Ptr<Component> component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(component.Get()) : nullptr;
}

Handle<Component> FindHandler(Ptr<SceneObject> from, const std::function<bool(PointerHandler&)>& test) {
    for (Ptr<Transform> step = from ? from->GetTransform() : nullptr; step; step = step->Parent()) {
        // Components of one object are asked in their listed order. The test may itself do the
        // work, as OnWheel does, so nothing is asked after the first that returns true.
        for (const Ref<Component>& component : step->Owner()->Components()) {
            if (PointerHandler* handler = RunningHandler(component); handler && test(*handler)) {
                return component;
            }
        }
    }
    return nullptr;
}

void UiPress::Advance(const Pointers& pointers) {
    if (!m_touch) {
        for (const Touch& touch : pointers.Touches()) {
            // Checked again inside the loop, so that of several touches that begin in one frame
            // only the first starts a press.
            if (touch.began && !m_touch && Input::IsPointerOverUi(touch.id)) {
                Begin(touch);
            }
        }
        return;
    }
    const Touch* touch = pointers.Find(m_touch->id);
    if (!touch || touch->canceled) {
        Cancel();
        return;
    }
    m_touch = *touch;
    // Comes before Hold, so that a new dragger gets OnDrag in this same frame, and before End, so
    // that a finger that lifts just as its drag is claimed does not click.
    LookForDrag();
    Hold();
    if (m_touch->ended) {
        End(!m_dragged && IsInside());
    }
}

void UiPress::Cancel() {
    if (m_touch) {
        End(false);
    }
}

void UiPress::Begin(const Touch& touch) {
    const auto claims = [&touch](PressClaim claim) {
        return [&touch, claim](PointerHandler& handler) { return handler.ClaimPress(touch) == claim; };
    };
    m_touch = touch;
    m_hit = Input::UiAt(touch.position);
    // Two passes up the same path, so that an Intercept high up beats a Take below it. A handler
    // may therefore be asked ClaimPress twice for one press.
    m_pressed = FindHandler(m_hit, claims(PressClaim::Intercept));
    if (!m_pressed) {
        m_pressed = FindHandler(m_hit, claims(PressClaim::Take));
    }
    Tell(m_pressed, [&](PointerHandler& handler) { handler.OnPointerDown(touch); });
}

void UiPress::LookForDrag() {
    const Vector2 moved = m_touch->position - m_touch->start;
    // While nobody claims the drag, the question is put again in every frame in which the finger
    // is that far from its start.
    if (m_dragged || glm::length(moved) < Input::DragThreshold()) {
        return;
    }
    // Starts at the object of the pressed handler, so that those below it are not asked.
    const Handle<SceneObject> from = m_pressed ? m_pressed->Owner() : m_hit;
    m_dragged = FindHandler(from, [moved](PointerHandler& handler) { return handler.ClaimDrag(moved); });
    // A handler that drags what it pressed keeps both roles and gets its OnPointerUp in End.
    if (m_dragged && m_dragged != m_pressed) {
        Tell(std::exchange(m_pressed, nullptr), [&](PointerHandler& handler) { handler.OnPointerUp(*m_touch, false); });
    }
}

void UiPress::Hold() {
    Tell(m_pressed, [&](PointerHandler& handler) { handler.OnPointerHeld(*m_touch, IsInside()); });
    Tell(m_dragged, [&](PointerHandler& handler) { handler.OnDrag(*m_touch); });
}

void UiPress::End(bool clicked) {
    // Clears the press before any hook runs; the hooks work from the copy.
    const UiPress ended = std::exchange(*this, {});
    Tell(ended.m_dragged, [](PointerHandler& handler) { handler.OnDragEnd(); });
    Tell(ended.m_pressed, [&](PointerHandler& handler) { handler.OnPointerUp(*ended.m_touch, clicked); });
}

bool UiPress::IsInside() const {
    // Tests the topmost object there, so a pressed widget that something else covers counts as
    // left. Without a pressed handler the answer is false.
    const Handle<SceneObject> hit = m_pressed ? Input::UiAt(m_touch->position) : nullptr;
    return hit && hit->GetTransform()->IsWithin(*m_pressed->GetTransform());
}

} // namespace Velmor
