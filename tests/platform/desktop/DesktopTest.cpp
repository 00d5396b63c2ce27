#include <thread>

#include <SDL2/SDL_events.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/desktop/OffscreenHost.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/SdlEventTranslator.h"
#include "tests/support/Scratch.h"

namespace Velmor {
namespace {

using Kind = HostEvent::Kind;

/// What the allocator has mapped on its own while a block of that size is held.
[[maybe_unused]] size_t MappedBytesWhileHolding(size_t bytes) {
    void* volatile block = std::malloc(bytes);
    const size_t mapped = mallinfo2().hblkhd;
    std::free(block);
    return mapped;
}

TEST(PointerTest, FingersAndTheMouseTakeTheLowestFreeNumberAndAreCancelledWithTheFocus) {
    std::deque<HostEvent> events;
    SdlEventTranslator translator(events);
    translator.SetWindowSize({100, 100}, {200, 200});
    const auto finger = [&](Uint32 type, SDL_FingerID id) {
        translator.Translate({.tfinger = {.type = type, .fingerId = id, .x = 0.25f, .y = 0.25f, .windowID = 1}});
    };
    const auto mouse = [&](Uint32 type) {
        translator.Translate({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
    };
    mouse(SDL_MOUSEMOTION);
    finger(SDL_FINGERDOWN, 70);
    finger(SDL_FINGERDOWN, 71);
    finger(SDL_FINGERUP, 70);
    mouse(SDL_MOUSEBUTTONDOWN);
    translator.Translate({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    mouse(SDL_MOUSEBUTTONUP);

    std::vector<std::pair<Kind, int>> seen;
    for (const HostEvent& event : events) {
        seen.emplace_back(event.kind, event.pointer);
    }
    const std::vector<std::pair<Kind, int>> expected = {
        {Kind::PointerDown, 0},   {Kind::PointerDown, 1},   {Kind::PointerUp, 0}, {Kind::PointerDown, 0},
        {Kind::PointerCancel, 0}, {Kind::PointerCancel, 1}, {Kind::FocusLost, 0}};
    ASSERT_EQ(seen, expected);
    EXPECT_EQ(events[0].position, Vector2(50, 150));
    EXPECT_EQ(glm::round(events[3].position), Vector2(21, 199));
}

TEST(ProcessTest, OnlyWebAndMailAddressesAreOpened) {
    OffscreenHost host;
    for (const char* url :
         {"HTTPS://example.org/a?b=c", "file:///etc/passwd", "--help", "", "https://", "http://a\nb", "mailto:a@b"}) {
        host.OpenUrl(url);
    }
    EXPECT_THAT(host.OpenedUrls(), testing::ElementsAre("HTTPS://example.org/a?b=c", "mailto:a@b"));
}

TEST(ProcessTest, AProgramGetsItsArgumentsUntouchedByAShell) {
    const ScratchFolder folder;
    const std::filesystem::path awkward = folder / "a b; $(true) *";
    ASSERT_TRUE(StartDetached({"touch", awkward}));
    for (int wait = 0; wait < 2000 && !std::filesystem::exists(awkward); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(std::filesystem::exists(awkward));
    EXPECT_FALSE(StartDetached({"no-such-program"}));
}

TEST(ProcessTest, ARestartRunsThisProgramWithTheGivenArguments) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string name = "restarted";
    std::string flag = "--help";
    char* const argv[] = {name.data(), flag.data(), nullptr};
    EXPECT_EXIT((dup2(STDERR_FILENO, STDOUT_FILENO), RestartProgram(argv)), testing::ExitedWithCode(0), "gtest_filter");
}

#if !__has_feature(address_sanitizer)
// The sanitizers bring an allocator of their own.
TEST(ProcessTest, FreedMemoryGoesBackWithoutMappingTheBlocksOfASave) {
    ReturnFreedMemory();
    const size_t before = mallinfo2().hblkhd;
    // A late save's document and its BSON are a few megabytes, and come and go with every write of it.
    EXPECT_EQ(MappedBytesWhileHolding(4 << 20), before);
    EXPECT_GT(MappedBytesWhileHolding(48 << 20), before);
    EXPECT_EQ(mallinfo2().hblkhd, before);
    // Freeing a mapped block leaves the threshold where it was, and the heap's top is given back.
    EXPECT_EQ(MappedBytesWhileHolding(4 << 20), before);
    EXPECT_LT(mallinfo2().keepcost, 1 << 20);
}

TEST(ProcessTest, TheFreedPagesInsideTheHeapGoBackWhenAskedFor) {
    ReturnFreedMemory();
    // A scene's block, freed below one that stays, is out of reach of giving back the heap's top.
    constexpr size_t Bytes = 4 << 20;
    auto* const block = static_cast<char*>(std::malloc(Bytes));
    // As large, it cannot come from a free block below.
    void* const staying = std::malloc(Bytes);
    ASSERT_GT(staying, block);
    const long page = sysconf(_SC_PAGESIZE);
    for (size_t offset = 0; offset < Bytes; offset += page) {
        static_cast<volatile char*>(block)[offset] = 1;
    }
    std::free(block);
    // The free block's own bookkeeping sits at its ends.
    char* const first = block + 16 * page - reinterpret_cast<uintptr_t>(block) % page;
    const size_t pages = Bytes / page - 32;
    const auto residentPages = [&] {
        std::vector<unsigned char> resident(pages);
        EXPECT_EQ(mincore(first, pages * page, resident.data()), 0);
        return std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; });
    };
    EXPECT_EQ(residentPages(), pages);
    ReturnFreedPages();
    EXPECT_EQ(residentPages(), 0);
    std::free(staying);
}
#endif

TEST(ProcessTest, TheDataFolderFollowsTheDesktopsConvention) {
    const ScratchVariable home("HOME", "/home/pat");
    const std::pair<std::string, std::string> cases[] = {
        {"/data", "/data/game"}, {"", "/home/pat/.local/share/game"}, {"relative", "/home/pat/.local/share/game"}};
    for (const auto& [value, expected] : cases) {
        const ScratchVariable dataHome("XDG_DATA_HOME", value);
        EXPECT_EQ(DefaultDataFolder("game"), expected);
    }
}

} // namespace
} // namespace Velmor
