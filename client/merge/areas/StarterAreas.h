#pragma once

#include "client/designdata/board/CloudLockedBlockedScriptable.h"

namespace Velmor {

class CloudArea;
class LockedArea;

// What the designer wrote down about an area beyond its rules; none for an area that the board does not list.
Ptr<const StarterCloudArea> StarterOf(const CloudArea& area);
Ptr<const StarterLockedArea> StarterOf(const LockedArea& area);

} // namespace Velmor
