#pragma once

#include "platform/math/Vectors.h"

namespace Velmor {

/// The speed of something that is dragged, which carries it on for a while after it is let go.
struct Momentum {
    /// In units per second.
    Vector2 velocity;

    /// Call in every frame of the drag, moved or not, so that a finger that rests before it lifts throws nothing.
    void Follow(Vector2 moved, float seconds);
    /// How far it slides in that time. `friction` is the rate at which it slows; below `restSpeed` it stops.
    Vector2 Coast(float seconds, float friction, float restSpeed);
};

} // namespace Velmor
