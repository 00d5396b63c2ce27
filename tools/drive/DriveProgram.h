#pragma once

#include "tools/drive/Driver.h"

namespace Velmor {

/// The whole of a `main` that plays `game` as its command line says. Gives the exit status: 1 for a failed play.
int RunDriveProgram(int argc, const char* const* argv, DriveGame game);

} // namespace Velmor
