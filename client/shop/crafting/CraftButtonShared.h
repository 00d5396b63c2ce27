#pragma once

#include <vector>

#include "core/Pointers.h"

namespace Velmor {

class CraftSlot;

/// What the files of the craft button share.
namespace CraftButtonShared {

/// The save's craft slots, busy or free.
std::vector<Ref<CraftSlot>>& Slots();

} // namespace CraftButtonShared
} // namespace Velmor
