#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/BakeCache.h"

namespace Velmor {

/// Runs `script` on each tune below `audioFolder`, and gives their pieces. Each holds one file, KEY.ogg.
std::vector<std::filesystem::path> BakeSounds(const std::filesystem::path& audioFolder,
                                              const std::filesystem::path& script, const BakeCache& cache);

} // namespace Velmor
