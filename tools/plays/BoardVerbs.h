#pragma once

#include "tools/drive/Driver.h"

namespace Velmor {

/// The place "tile", and the verbs that arrange and check the merge board; docs/driving.md lists them.
void AddBoardVerbs(DriveGame& game);

} // namespace Velmor
