#pragma once

#include "core/Pointers.h"

namespace Velmor {

class ManualClock;
class PlayerSave;

/// A save far into the game, which becomes the current one. The bot plays it, on `clock`, until the last cloud has
/// lifted. Then the shop is stocked, and the board is filled up or thinned out to hold exactly `items`.
Ref<PlayerSave> MakeLateSave(ManualClock& clock, int items);

} // namespace Velmor
