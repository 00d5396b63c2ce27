#pragma once

#include "tools/drive/Driver.h"

namespace Velmor {

/// The real game, seeded and with all its verbs, for a Driver to play.
DriveGame KettlewickGame();

/// As if the player had finished every tutorial and first-time guide, and turned the tips off one by one; also for
/// every save that is loaded again, as after a refusal.
void PassTutorials();

} // namespace Velmor
