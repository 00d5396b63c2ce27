#pragma once

#include <filesystem>
#include <vector>

namespace Velmor {

/// Makes `folder` hold the files of these pieces and no others. It copies only the files that differ.
void PublishPieces(const std::vector<std::filesystem::path>& pieces, const std::filesystem::path& folder);

/// Links into `out` each folder of `sources` that is used as it stands, so that an edit there needs no build.
void LinkUnbakedFolders(const std::filesystem::path& sources, const std::filesystem::path& out);

} // namespace Velmor
