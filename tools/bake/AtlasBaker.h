#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/BakeCache.h"

namespace Velmor {

/// Bakes one atlas for each folder directly inside `artFolder`, from all the drawings below it, and gives their pieces.
/// A piece holds NAME.index and its pages, whose colours are premultiplied. The index has these records:
///
///     page "FILE" WIDTH HEIGHT
///     sprite "KEY" SIZE(2) PIVOT(2) BORDER(4) CONTENT(4) UV(4)      as in Sprite, on the page before it
std::vector<std::filesystem::path> BakeAtlases(const std::filesystem::path& artFolder, const BakeCache& cache,
                                               Fingerprint baker);

} // namespace Velmor
