#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Plain files, for content and tools. What a player must not lose goes through a FileStore.
namespace Velmor {

/// Throws IOException.
std::string ReadWholeFile(const std::filesystem::path& file);
/// Throws IOException.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);
/// In order, and without the hidden ones that editors leave. A folder that does not exist has none.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension = "");

} // namespace Velmor
