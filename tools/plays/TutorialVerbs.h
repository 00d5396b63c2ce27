#pragma once

#include "tools/drive/Driver.h"

namespace Velmor {

/// Adds the verb that plays a new player's tutorials as the hand shows them; docs/driving.md describes it.
void AddTutorialVerbs(DriveGame& game);

} // namespace Velmor
