#pragma once

#include <cstdint>

namespace Velmor {

/// Holds this process, and the programs that it starts, to `megabytes` of memory, so that a program that runs away
/// with its memory ends there with a line on stderr, in place of taking the machine's memory from everything else: an
/// allocation beyond the limit aborts. The limit counts the memory that the process has mapped to write to, whether it
/// has written to it yet or not, and not what is only reserved, as a thread's heap is. The address sanitizer maps
/// terabytes of shadow memory, so under it this does nothing, and the limit is one of the sanitizer's own options,
/// which the tests' build gives.
void LimitMemory(std::uint64_t megabytes);

} // namespace Velmor
