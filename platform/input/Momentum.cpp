/*
 * Keeps a smoothed velocity during a drag and lets it decay exponentially afterwards.
 */
#include "platform/input/Momentum.h"

#include <cmath>

namespace Velmor {
namespace {

/// How far back the finger's motion is remembered.
constexpr float MemorySeconds = 0.04f;

} // namespace

void Momentum::Follow(Vector2 moved, float seconds) {
    if (seconds > 0) {
        // The old velocity keeps a weight of exp(-seconds / 0.04): about 0.61 after a frame of
        // 0.02 seconds.
        velocity = glm::mix(moved / seconds, velocity, std::exp(-seconds / MemorySeconds));
    }
}

Vector2 Momentum::Coast(float seconds, float friction, float restSpeed) {
    // Written as a negation so that a NaN speed stops as well.
    if (!(glm::length(velocity) > restSpeed)) {
        velocity = {};
        return {};
    }
    const Vector2 before = velocity;
    velocity *= std::exp(-friction * seconds);
    // The integral of the decaying velocity, so long and short frames cover the same distance.
    return friction > 0 ? (before - velocity) / friction : before * seconds;
}

} // namespace Velmor
