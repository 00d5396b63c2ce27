#pragma once

#include "client/frame/Singleton.h"

namespace Velmor {

class OnMouseBehaviour;

/// Gives each frame's press to one object of the world, and counts down the cooldowns that follow, so that the
/// hundreds of idle objects on a board cost nothing.
class OnMouseBehaviourQueue final : public LazyLoadSingleton<OnMouseBehaviourQueue> {
public:
    static void Describe(Type<OnMouseBehaviourQueue>& type);

    static void QueueMouseDown(Handle<OnMouseBehaviour> pressed);
    static void CountDownCooldown(const Handle<OnMouseBehaviour>& cooling);

private:
    void LateUpdate() override;
    Routine Arbitrate();

    std::vector<Handle<OnMouseBehaviour>> m_queuedOnMouseDown;
    std::vector<Handle<OnMouseBehaviour>> m_coolingDown;
    bool m_pending = false;
};

} // namespace Velmor
