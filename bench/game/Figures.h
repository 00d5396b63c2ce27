#pragma once

#include <vector>

#include "bench/game/LateGame.h"

namespace Velmor {

// Each works on a game that stands on its board.

/// The save to BSON and back into objects, over what a common library needs for the same document and no objects.
double SaveRoundTripRatio();
/// Each from the drop until its answer has been applied.
std::vector<double> MergeMilliseconds(LateGame& game);
double IdleFrameAllocations(LateGame& game);

struct DragFigures {
    std::vector<double> cpuMilliseconds;
    double overBareLoop = 0;
    size_t mostDrawCalls = 0;
};

/// Zoomed all the way out, a finger carries an item round and round.
DragFigures DragOverBoard(LateGame& game);

} // namespace Velmor
