#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Collider;

/// Follows the first finger from the collider that it comes down on until it lifts.
class ColliderPress {
public:
    void Advance(const Pointers& pointers);

private:
    void Begin(Vector2 screenPoint);
    void Tell(void (ColliderHandler::*hook)()) const;

    Handle<Collider> m_collider;
    std::vector<Handle<Component>> m_handlers;
    bool m_inside = false;
};

} // namespace Velmor
