#pragma once

#include <string>

namespace Velmor {

/// The one, two, three dots that show that the game is still at work.
struct LoadingDots {
    /// Call once a frame. A dot is added every `period` seconds.
    void Advance(float period);
    std::string Text() const { return std::string(static_cast<std::size_t>(count), '.'); }

    int count = 3;
    float timer = 0;
};

} // namespace Velmor
