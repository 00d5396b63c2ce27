/*
 * Drives a real window on a 400x400 virtual display through the xdotool program and checks that
 * input, signals and resizes come back as host events. The window tests act first and then call
 * Await, which drops events of other kinds while it looks, so the expectations must follow the
 * order in which the events arrive. The last test does without the fixture, because there the
 * window must fail to open.
 */
#include <csignal>

#include "platform/desktop/Process.h"
#include "platform/desktop/WindowHost.h"
#include "platform/render/Renderer.h"
#include "tests/support/Scratch.h"
#include "tests/support/Throws.h"
#include "tests/support/platform/VirtualDisplay.h"

namespace Velmor {
namespace {

using Kind = HostEvent::Kind;
using namespace std::chrono_literals;

/// A real window of 200 by 300, in the middle of the display.
class WindowHostTest : public testing::Test {
protected:
    static void Xdotool(const std::string& commands) { ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0); }

    /// Plays frames until that kind of event comes.
    HostEvent Await(Kind kind) {
        for (const auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
            while (const std::optional<HostEvent> event = host.PollEvent()) {
                if (event->kind == kind) {
                    return *event;
                }
            }
            host.WaitForNextFrame();
        }
        throw InvalidOperationException("The event never came.");
    }

    // Declared before the window, so the display is there when the window opens and outlives it.
    VirtualDisplay display{"400x400"};
    WindowHost host{"Test window", PixelSize{200, 300}};
};

TEST_F(WindowHostTest, ShowsAFrameAndAnswersARealClickDragAndWheel) {
    Renderer renderer(host, FindContentFolder());
    DrawList list;
    list.Reset(host.Screen().size);
    renderer.Show(list);
    EXPECT_TRUE(host.IsVisible());

    Xdotool("mousemove 130 90 mousedown 1 mousemove 150 340 mouseup 1 click 4");
    // The window's top left corner is at (100, 50), as (400 - 200) / 2 = 100 and (400 - 300) / 2 =
    // 50. The press at (130, 90) is thus 30 from the left and 40 from the top. The host counts y
    // from the bottom, which makes it row 300 - 1 - 40 = 259.
    EXPECT_EQ(glm::floor(Await(Kind::PointerDown).position), Vector2(30, 259));
    EXPECT_EQ(glm::floor(Await(Kind::PointerUp).position), Vector2(50, 9));
    EXPECT_EQ(Await(Kind::Wheel).wheel, 1);
}

TEST_F(WindowHostTest, TakesKeysTextAndANewSize) {
    host.SetTextInput(true);
    Xdotool("search --sync --name 'Test window' windowfocus --sync");
    Await(Kind::FocusGained);
    Xdotool("key Escape ctrl+v shift+k");
    EXPECT_EQ(Await(Kind::Key).key, HostKey::Back);
    EXPECT_EQ(Await(Kind::Key).key, HostKey::Paste);
    EXPECT_EQ(Await(Kind::Text).text, "K");

    host.SetClipboard("thé");
    EXPECT_EQ(host.Clipboard(), "thé");

    Xdotool("search --name 'Test window' windowsize 320 250");
    while (host.Screen().size != PixelSize{320, 250}) {
        Await(Kind::Resized);
    }
}

TEST_F(WindowHostTest, SignalsQuitAndFramesArePaced) {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::raise(signal);
        EXPECT_NO_THROW(Await(Kind::Quit));
    }
    host.SetFrameRateLimit(20);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 5; ++frame) {
        host.WaitForNextFrame();
    }
    // At 20 frames a second a frame takes 50 ms. Four full waits make 200 ms, so the first of the
    // five may end early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
}

TEST(NoDisplayTest, TheWindowSaysSoInOneSentence) {
    const ScratchVariable x11("DISPLAY", std::nullopt);
    const ScratchVariable wayland("WAYLAND_DISPLAY", "no-such-display");
    const ScratchVariable driver("SDL_VIDEODRIVER", std::nullopt);
    EXPECT_THROW_WITH(WindowHost("Test window"), DisplayException, "The game needs a display");
}

} // namespace
} // namespace Velmor
