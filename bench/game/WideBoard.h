#pragma once

#include <filesystem>

namespace Velmor {

/// Makes `folder` a content folder like the shipped one, but with open land all round the island, to 40 by 40 tiles.
void MakeWideBoardContent(const std::filesystem::path& folder);

} // namespace Velmor
