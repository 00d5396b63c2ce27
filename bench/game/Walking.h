#pragma once

#include <vector>

namespace Velmor {

struct WalkingFigures {
    /// Each time a room module of 3 x 6 tiles is added, from the change of the area to a floor that can be walked.
    std::vector<double> rebuildMilliseconds;
    /// Each from one tile to another of the shop or the street.
    std::vector<double> pathMilliseconds;
};

/// A shop of 18 x 18 tiles with a wall on every side that has no floor beyond, a door to a street, 60 pieces of
/// furniture and 8 walkers.
WalkingFigures MeasureWalking();

} // namespace Velmor
