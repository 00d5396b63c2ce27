#include <gmock/gmock.h>

#include "core/MemoryLimit.h"

/// Every test program runs under the memory limit of the tests' build, so that a test that runs away with its memory
/// fails alone.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Velmor::LimitMemory(KETTLEWICK_MEMORY_LIMIT_MB);
    return RUN_ALL_TESTS();
}
