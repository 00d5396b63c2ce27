/*
 * Listens to the animator and, on each entry into the idle state, draws an action number and
 * writes it to the animator's IdleAction integer. The number is kept and passed to the next draw,
 * which tries to avoid it. OnWake has to run first, since it finds the animator if none was set
 * and adds the listener.
 */
#include "client/characters/avatar/PlayerAvatarIdleStateBehaviour.h"

#include "core/Type.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneCodecs.h"

namespace Velmor {

void PlayerAvatarIdleStateBehaviour::Describe(Type<PlayerAvatarIdleStateBehaviour>& type) {
    type.Base<Component>()
        .OptionalField("m_animator", &PlayerAvatarIdleStateBehaviour::m_animator)
        .Field("m_idleState", &PlayerAvatarIdleStateBehaviour::m_idleState);
}

int PlayerAvatarIdleStateBehaviour::DrawIdleAction(int previous, const std::function<int()>& draw) {
    int action = draw();
    // A previous of 0 means nothing was picked yet, so the first draw stands. With previous 3 and
    // draws of 3, 3 and 5 the loop runs twice and 5 is returned. The limit on draws keeps a run of
    // repeats from looping on.
    for (int draws = 1; previous > 0 && action == previous && draws < CONST_ACTION_COUNT; ++draws) {
        action = draw();
    }
    return action;
}

void PlayerAvatarIdleStateBehaviour::OnWake() {
    if (!m_animator) {
        m_animator = Require<Animator>();
    }
    m_animator->OnStateEntered.Add(this, [this](const std::string& state) { OnStateEntered(state); });
}

void PlayerAvatarIdleStateBehaviour::OnStateEntered(const std::string& state) {
    if (state != m_idleState) {
        return;
    }
    // The upper bound is itself left out of the range, so the + 1 lets 6 be drawn.
    m_idleAction = DrawIdleAction(m_idleAction, [] { return Random::Range(1, CONST_ACTION_COUNT + 1); });
    m_animator->SetInteger("IdleAction", m_idleAction);
}

} // namespace Velmor
