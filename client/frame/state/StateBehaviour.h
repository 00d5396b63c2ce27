#pragma once

#include "client/frame/Singleton.h"

namespace Velmor {

/// A component whose class name is in the global state set while it is enabled.
/// A subclass that overrides OnEnable or OnDisable calls the base's.
class StateBehaviour : public Component {
public:
    static void Describe(Type<StateBehaviour>& type);

    /// Empty until it is first enabled, unless it was set.
    const std::string& State() const { return m_state; }
    void SetState(std::string state) { m_state = std::move(state); }
    bool CallStateChangedEvents() const { return m_callStateChangedEvents; }
    void SetCallStateChangedEvents(bool call) { m_callStateChangedEvents = call; }
    virtual std::string GetStateString() const { return ClassName(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool m_useState = true;
    /// Off for those that add and remove their state themselves.
    bool m_addStateWhenEnabled = true;

private:
    std::string m_state;
    bool m_callStateChangedEvents = true;
};

/// T's `Describe` names StateBehaviour as its base.
template <class T>
using SingletonStateBehaviour = SingletonComponent<T, StateBehaviour>;

} // namespace Velmor
