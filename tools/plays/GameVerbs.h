#pragma once

#include "tools/drive/Driver.h"

namespace Velmor {

/// Adds the verbs that know of Kettlewick's start-up, windows and save; docs/driving.md lists them.
void AddGameVerbs(DriveGame& game);

} // namespace Velmor
