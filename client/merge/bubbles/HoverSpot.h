#pragma once

#include "platform/math/Vectors.h"

namespace Velmor {

class GridItemBubbleMB;

/// Where on the board's plane a bubble is best shown. That is its own place if it hides nothing there and no button of
/// the screen lies over it, else the spot within reach that hides least: new bubbles all belong to the middle of the
/// screen, where the player is working.
Vector3 FindHoverSpot(const GridItemBubbleMB& bubble, Vector2 reach);
/// Whether buttons of the screen, or its edge, cut off a bubble shown there, so that a finger cannot reach all of it.
bool IsUnderInterface(Vector3 spot);

} // namespace Velmor
