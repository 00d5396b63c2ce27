/*
 * Keeps a running tally of allocations, from operator new or the sanitizer's hook, and measures
 * work by the difference before and after it. Freed memory does not lower the count.
 */
#include "tests/support/measuring/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// One tally per thread, so what other threads allocate meanwhile is left out.
thread_local size_t allocations = 0;

} // namespace

#if __has_feature(address_sanitizer)

// The sanitizer keeps its own operators, which catch more, and calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { // NOLINT(bugprone-reserved-identifier)
    ++allocations;
}

#else

void* operator new(size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif

size_t Velmor::CountAllocations(const std::function<void()>& work) {
    const size_t before = allocations;
    work();
    return allocations - before;
}
