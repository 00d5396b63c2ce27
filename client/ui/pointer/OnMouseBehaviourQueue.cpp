/*
 * Gathers the presses reported in a frame and executes one of them at its end, chosen by priority.
 * Independently of that, LateUpdate shortens the cooldowns of the registered objects and drops
 * those that are finished or destroyed.
 */
#include "client/ui/pointer/OnMouseBehaviourQueue.h"

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {

void OnMouseBehaviourQueue::Describe(Type<OnMouseBehaviourQueue>& type) {
    type.Base<Component>();
}

void OnMouseBehaviourQueue::QueueMouseDown(Handle<OnMouseBehaviour> pressed) {
    OnMouseBehaviourQueue& queue = *Instance();
    queue.m_queuedOnMouseDown.push_back(std::move(pressed));
    // The exchange returns the former flag, so only the first press of a batch starts a routine.
    if (!std::exchange(queue.m_pending, true)) {
        queue.StartRoutine(queue.Arbitrate());
    }
}

void OnMouseBehaviourQueue::CountDownCooldown(const Handle<OnMouseBehaviour>& cooling) {
    // An object listed twice would lose its cooldown at double speed.
    if (!Contains(Instance()->m_coolingDown, cooling)) {
        Instance()->m_coolingDown.push_back(cooling);
    }
}

void OnMouseBehaviourQueue::LateUpdate() {
    std::erase_if(m_coolingDown, [](const Handle<OnMouseBehaviour>& cooling) {
        return !cooling || (cooling->m_currentInteractCooldown -= FrameTime::Delta()) <= 0;
    });
}

Routine OnMouseBehaviourQueue::Arbitrate() {
    co_await EndOfFrame();
    // The flag is cleared and the list emptied before the winner runs, so a press queued by its
    // handlers starts a new batch.
    m_pending = false;
    Handle<OnMouseBehaviour> winner;
    for (const Handle<OnMouseBehaviour>& pressed : std::exchange(m_queuedOnMouseDown, {})) {
        // The comparison is strict, so the earliest report wins a tie: of priorities 1, 3, 3 the
        // second is chosen.
        if (pressed && (!winner || pressed->m_priority > winner->m_priority)) {
            winner = pressed;
        }
    }
    if (winner) {
        winner->ExecuteMouseDown();
    }
}

} // namespace Velmor
