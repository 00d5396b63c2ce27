#pragma once

#include <cstdint>

namespace Velmor {

/// Time as the frame loop counts it, in seconds. It stands still within a frame, and has nothing to do with the date.
class FrameTime {
public:
    /// A stall counts as no more than this, so that animations are not skipped.
    static constexpr float LongestDelta = 1.0f / 3;

    /// Since the frame before.
    static float Delta();
    /// The sum of all deltas.
    static float Now();
    /// Since the start, stalls included.
    static double Monotonic();
    /// The number of this frame; 0 before the first.
    static int64_t Count();

private:
    friend class World;

    static void Advance(double seconds);
};

} // namespace Velmor
