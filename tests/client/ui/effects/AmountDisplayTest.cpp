/*
 * Tests how a number counts from one amount to another: how long it takes, where a changed goal
 * picks up and what hiding does to it. The display under test records each amount it is told to
 * show, so the tests can check the path of a count as well as its end.
 */
#include "client/ui/effects/AmountDisplay.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

struct RecordingDisplay final : AmountDisplay {
    void SetText(int amount) override { shown.push_back(amount); }

    std::vector<int> shown;
};

class AmountDisplayTest : public ClientTest {
protected:
    double SecondsToFinish() {
        int frames = 0;
        for (; display->IsCounting(); ++frames) {
            RunFrames();
        }
        return frames * FrameSeconds;
    }

    Handle<RecordingDisplay> display = SceneObject::Create("Display")->Add<RecordingDisplay>();
};

TEST_F(AmountDisplayTest, ALargerGainCountsForLongerWithinLimits) {
    for (const auto [gain, seconds] : {std::pair{1, 0}, {100, 1}, {1000, 2}, {10'000, 5}}) {
        display->CountChange(7, 7 + gain);
        EXPECT_NEAR(SecondsToFinish(), seconds, 0.05);
        EXPECT_EQ(display->shown.back(), 7 + gain);
    }
}

TEST_F(AmountDisplayTest, AChangeDuringACountGoesOnFromWhatIsShown) {
    for (const int goal : {3000, 700, 100, -50}) {
        display->CountChange(0, 1000);
        RunSeconds(1);
        const int before = display->CurrentAmount();
        // Cutting the record down to the amount on show makes index 1 the first step of the new
        // count. That step must lie within 20 of this amount, although CountChange is told to
        // start from 1000.
        display->shown = {before};
        display->CountChange(1000, goal);
        SecondsToFinish();
        EXPECT_EQ(display->shown.back(), goal);
        EXPECT_NEAR(display->shown.at(1), before, 20);
        EXPECT_TRUE(goal > before ? std::ranges::is_sorted(display->shown)
                                  : std::ranges::is_sorted(display->shown, std::greater()));
    }
}

TEST_F(AmountDisplayTest, AHiddenDisplayShowsItsGoalAtOnce) {
    display->CountChange(0, 1000);
    display->Owner()->SetActive(false);
    EXPECT_EQ(display->shown.back(), 1000);
    display->CountChange(1000, 20);
    EXPECT_EQ(display->shown.back(), 20);
}

} // namespace
} // namespace Velmor
