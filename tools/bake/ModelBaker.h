#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/render/Model.h"
#include "tools/bake/BakeCache.h"

namespace Velmor {

/// Makes a model of the text of a model source (docs/models.md). `file` only names it in messages. Throws
/// FormatException, naming the line, for a word that it does not know.
ModelData BuildModel(std::string_view text, std::string_view file);

/// Bakes each content/models/**/KEY.model into a piece that holds KEY.glb, and gives the pieces.
std::vector<std::filesystem::path> BakeModels(const std::filesystem::path& modelsFolder, const BakeCache& cache,
                                              Fingerprint baker);

} // namespace Velmor
