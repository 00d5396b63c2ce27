#pragma once

#include "tools/drive/Driver.h"

namespace Velmor {

/// The real game, seeded and with all its verbs, for a Driver to play.
DriveGame KettlewickGame();

} // namespace Velmor
