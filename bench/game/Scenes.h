#pragma once

#include "bench/game/LateGame.h"

namespace Velmor {

class Renderer;

// Each works on a game that stands on its board, and leaves it there.

/// From the board to the shop and back, until each takes input and its first frame is drawn. The waits that the scene
/// change prescribes pass on the simulated clock, so only the frames within them cost time.
std::vector<double> SceneChangeMilliseconds(LateGame& game, Renderer& renderer);

/// Our own work in each frame of a story scene with both speakers in their slots, while its line is revealed and then
/// read.
std::vector<double> CutsceneFrameCpuMilliseconds(LateGame& game);

/// Goes through every scene there is, drawing each for a while with `draw`, and back to the board.
void VisitEveryScene(LateGame& game, const std::function<void()>& draw);

} // namespace Velmor
