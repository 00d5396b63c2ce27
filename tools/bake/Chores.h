#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmor {

// What every kind of baking asks of the system. All of these throw IOException.

std::string ReadWholeFile(const std::filesystem::path& file);
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);
/// Sorted. A folder that does not exist has none.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension = "");
/// Runs a program without a shell, and waits for it to succeed.
void RunProgram(const std::vector<std::string>& command);
/// Calls `work` with each number below `count`, on all cores.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace Velmor
