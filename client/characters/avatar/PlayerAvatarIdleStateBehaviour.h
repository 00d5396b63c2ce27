#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace Velmor {

class Animator;

/// Picks one of the six idle actions each time the rig's animator comes back to its idle state, never the one before
/// unless six draws in a row fall on it.
class PlayerAvatarIdleStateBehaviour final : public Component {
public:
    static constexpr int CONST_ACTION_COUNT = 6;

    static void Describe(Type<PlayerAvatarIdleStateBehaviour>& type);

    /// One draw from 1 to CONST_ACTION_COUNT, and more while they repeat `previous`, six in all at most.
    static int DrawIdleAction(int previous, const std::function<int()>& draw);

    int IdleAction() const { return m_idleAction; }

private:
    void OnWake() override;
    void OnStateEntered(const std::string& state);

    Handle<Animator> m_animator;
    std::string m_idleState = "Idle";
    int m_idleAction = 0;
};

} // namespace Velmor
