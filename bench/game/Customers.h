#pragma once

#include <filesystem>
#include <vector>

#include "bench/game/LateGame.h"

namespace Velmor {

/// Lets a shop of any size take more customers than the one of a late save does, in the design below `folder`.
void MakeBusyShopContent(const std::filesystem::path& folder);

/// Our own work in each frame of the busy shop of a late save, with a customer's panel open and six other customers
/// walking between their tiles and the door. It works on a game that stands on its board, and leaves it in the shop.
std::vector<double> CustomerFrameCpuMilliseconds(LateGame& game);

} // namespace Velmor
