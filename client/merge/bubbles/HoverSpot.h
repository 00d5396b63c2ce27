#pragma once

#include "platform/math/Vectors.h"

namespace Velmor {

class GridItemBubbleMB;

/// Where on the board's plane a bubble is best shown. That is its own place if it hides nothing there, else the spot
/// within reach that hides least: new bubbles all belong to the middle of the screen, where the player is working.
Vector3 FindHoverSpot(const GridItemBubbleMB& bubble, Vector2 reach);

} // namespace Velmor
