/*
 * Lowers the process's soft limit on data memory, then has a failing `new` end the program with a
 * message in place of throwing std::bad_alloc.
 */
#include "core/MemoryLimit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <sys/resource.h>

#include "core/Errors.h"

namespace Velmor {

#if !__has_feature(address_sanitizer)

namespace {

[[noreturn]] void OutOfMemory() {
    std::fputs("Out of memory: the program has reached the limit of its memory\n", stderr);
    std::abort();
}

} // namespace

void LimitMemory(std::uint64_t megabytes) {
    rlimit limit{};
    if (getrlimit(RLIMIT_DATA, &limit) != 0) {
        throw IOException("The limit of the memory cannot be read");
    }
    // RLIM_INFINITY is the largest value.
    limit.rlim_cur = std::min(static_cast<rlim_t>(megabytes) << 20, limit.rlim_max);
    // Only the soft limit has changed: 512 megabytes ask for 512 << 20 = 536870912 bytes, or the
    // hard limit if that is lower.
    if (setrlimit(RLIMIT_DATA, &limit) != 0) {
        throw IOException("The memory cannot be limited");
    }
    std::set_new_handler(OutOfMemory);
}

#else

void LimitMemory(std::uint64_t) {}

#endif

} // namespace Velmor
