#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmor {

/// The screens that the game wants to raise, waiting in the order of their priorities. The WindowManager says when they
/// may come.
class WindowQueue {
public:
    void Add(std::function<void()> action, std::string queuedType, int priority, bool waitForManagerHide);
    void Clear() { m_actions.clear(); }

    bool IsEmpty() const { return m_actions.empty(); }
    bool ContainsAny(const std::vector<std::string>& types) const;
    std::optional<std::string> NextType() const;

    /// Runs what may run, one after the other for as long as `mayGoOn` holds after each. It leaves all to an armed run.
    void Run(bool managerWillHide, const std::function<bool()>& mayGoOn);
    /// Whether an action that is queued may run now.
    bool HasRunnable(bool managerWillHide) const;
    /// A run is under way, or has handed over to what one of its actions opened.
    bool IsInvoking() const { return m_invoking; }

    /// Asks for a run a moment from now, so that all that is queued in one go is sorted together.
    void Arm() { m_armed = true; }
    /// Counts down an armed run. True, once, when it is due.
    bool IsDueAfter(float seconds);

private:
    static constexpr float ArmedSeconds = 0.1f;

    struct QueueAction {
        int m_priority = 0;
        std::function<void()> m_action;
        std::string m_queuedType;
        bool m_waitForManagerHide = true;
    };

    /// Equal priorities stay in the order that they came in.
    std::vector<QueueAction> m_actions;
    bool m_invoking = false;
    bool m_armed = false;
    float m_timer = ArmedSeconds;
};

} // namespace Velmor
