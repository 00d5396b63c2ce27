#pragma once

#include "tools/drive/Driver.h"

namespace Velmor {

/// Adds the verbs that hold the views of the shop and the city against the save, and the one that finds where the
/// camera shows an object; docs/driving.md lists them.
void AddViewVerbs(DriveGame& game);

} // namespace Velmor
