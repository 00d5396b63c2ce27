#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

namespace Velmor {
namespace {

constexpr std::size_t Megabyte = std::size_t{1} << 20;
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

/// Takes memory in blocks until it holds twice the limit. The sanitizers count the memory that is used, so there each
/// block is written to; elsewhere the limit counts a block as soon as it is allocated.
void RunAway(std::size_t blockMegabytes) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t taken = 0; taken < 2 * KETTLEWICK_MEMORY_LIMIT_MB; taken += blockMegabytes) {
        blocks.emplace_back(new char[blockMegabytes * Megabyte]);
        if (Sanitized) {
            std::memset(blocks.back().get(), 1, blockMegabytes * Megabyte);
        }
    }
}

TEST(MemoryLimitTest, AProgramThatRunsAwayWithItsMemoryIsEnded) {
    if (Sanitized) {
        ASSERT_THAT(std::getenv("ASAN_OPTIONS"), testing::HasSubstr("hard_rss_limit_mb="))
            << "The tests' build gives the limit to each test that it runs";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* const ended = "Out of memory|hard rss limit exhausted|exceeds maximum supported size";
    EXPECT_DEATH(RunAway(2 * KETTLEWICK_MEMORY_LIMIT_MB), ended) << "in one block";
    EXPECT_DEATH(RunAway(64), ended) << "little by little";
}

} // namespace
} // namespace Velmor
