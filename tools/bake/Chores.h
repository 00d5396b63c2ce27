#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Velmor {

// What every kind of baking asks of the system. Both throw IOException.

/// Runs a program without a shell, and waits for it to succeed.
void RunProgram(const std::vector<std::string>& command);
/// Calls `work` with each number below `count`, on all cores.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace Velmor
