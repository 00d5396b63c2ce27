#pragma once

#include "tools/drive/Driver.h"

namespace Velmor {

/// The verbs that suit any game; docs/driving.md lists them.
std::map<std::string, DriveGame::Verb> BuiltInVerbs();

} // namespace Velmor
