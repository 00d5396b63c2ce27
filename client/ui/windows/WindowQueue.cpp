/*
 * Holds postponed actions and runs them from the highest priority down, one at a time, while the
 * caller's check allows it. Arming puts a run off: Run does nothing until IsDueAfter has counted
 * the delay down and disarmed the queue.
 */
#include "client/ui/windows/WindowQueue.h"

#include "core/Lists.h"
#include "platform/scene/Log.h"

namespace Velmor {

void WindowQueue::Add(std::function<void()> action, std::string queuedType, int priority, bool waitForManagerHide) {
    m_actions.push_back({priority, std::move(action), std::move(queuedType), waitForManagerHide});
}

bool WindowQueue::ContainsAny(const std::vector<std::string>& types) const {
    return Any(m_actions, [&](const QueueAction& action) { return Contains(types, action.m_queuedType); });
}

std::optional<std::string> WindowQueue::NextType() const {
    if (m_actions.empty()) {
        return std::nullopt;
    }
    return std::ranges::max_element(m_actions, {}, &QueueAction::m_priority)->m_queuedType;
}

bool WindowQueue::HasRunnable(bool managerWillHide) const {
    return managerWillHide ? !m_actions.empty() : !All(m_actions, &QueueAction::m_waitForManagerHide);
}

void WindowQueue::Run(bool managerWillHide, const std::function<bool()>& mayGoOn) {
    if (m_armed) {
        m_invoking = false;
        return;
    }
    SortBy(m_actions, &QueueAction::m_priority, std::greater());
    const auto mayRun = [&](const QueueAction& action) { return managerWillHide || !action.m_waitForManagerHide; };
    // The search starts afresh after each action, since an action may itself add to the list or
    // clear it. For the same reason the entry is taken out before it is called.
    for (int index = FindIndex(m_actions, mayRun); index >= 0; index = FindIndex(m_actions, mayRun)) {
        const std::function<void()> action = std::move(m_actions[index].m_action);
        m_actions.erase(m_actions.begin() + index);
        m_invoking = true;
        if (action) {
            Guarded(nullptr, action);
        }
        // Leaves m_invoking set, so the queue still counts as invoking until a later Run clears
        // it.
        if (!mayGoOn()) {
            return;
        }
    }
    m_invoking = false;
}

bool WindowQueue::IsDueAfter(float seconds) {
    if (!m_armed) {
        return false;
    }
    // The timer is tested before it is reduced: with steps of 0.06 it goes 0.1, 0.04, -0.02, and
    // the third call returns true.
    if (m_timer > 0) {
        m_timer -= seconds;
        return false;
    }
    m_timer = ArmedSeconds;
    m_armed = false;
    return true;
}

} // namespace Velmor
