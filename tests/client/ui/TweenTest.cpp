/*
 * Tests how tweens treat their target, pace and callbacks when they are played, replayed, flipped,
 * stopped or deactivated. The fixture builds an image that carries the tween under test, and each
 * test steps simulated frames and then reads the transform, the colour or the words that callbacks
 * appended to the shared string heard. Values read in mid-flight depend on the time run before
 * them, so the order of plays and waits matters.
 */
#include "client/ui/tweens/AnchoredMoveTween.h"
#include "client/ui/tweens/LocalMoveTween.h"
#include "client/ui/tweens/UIColorTween.h"
#include "client/ui/tweens/UIRotateTween.h"
#include "client/ui/tweens/UIScaleTween.h"
#include "client/ui/tweens/WorldScaleTween.h"
#include "tests/support/client/GatedTest.h"

namespace Velmor {
namespace {

class TweenTest : public GatedTest {
protected:
    template <class T>
    Handle<T> MakeTween(const std::string& className, const std::string& attributes = "") {
        return Make("<Image component=\"" + className + "\" " + attributes + "/>")->Require<T>();
    }
    /// Plays it out.
    double SecondsLeft(const Tween& tween) {
        int frames = 0;
        // The condition counts a frame whenever the tween is still playing, and the comma operator
        // then yields false so that RunUntil goes on. A tween at rest gives 0.
        RunUntil([&] { return !tween.IsPlaying() || (++frames, false); });
        return frames * FrameSeconds;
    }
};

TEST_F(TweenTest, AScaleStartsOverAndResetsTheTargetThatItLeaves) {
    const auto tween = MakeTween<UIScaleTween>("UIScaleTween");
    const auto first = Make("<Object/>")->GetTransform();
    const auto second = Make("<Object/>")->GetTransform();
    tween->Play(first);
    RunSeconds(0.5);
    EXPECT_THAT(first->LocalScale(), IsAt(1.5, 1.5));

    tween->Play(second);
    EXPECT_THAT(first->LocalScale(), IsAt(1, 1));
    // A whole second is left although the first play had used up half of one: a new target
    // restarts the tween instead of taking over its progress.
    EXPECT_NEAR(SecondsLeft(*tween), 1, 0.02);
    EXPECT_THAT(second->LocalScale(), IsAt(2, 2));
}

TEST_F(TweenTest, AWorldScaleAlsoResetsTheTargetThatItLeaves) {
    const auto tween = Make("<WorldScaleTween/>")->Require<WorldScaleTween>();
    tween->Play();
    RunSeconds(0.5);
    tween->SetTargetTransform(Make("<Object/>")->GetTransform());
    tween->Play();
    EXPECT_NEAR(SecondsLeft(*tween), 1, 0.02);
    EXPECT_THAT(tween->GetTransform()->LocalScale(), IsAt(1, 1));
    EXPECT_THAT(tween->TargetTransform()->LocalScale(), IsAt(2, 2));
}

TEST_F(TweenTest, AMoveThatIsReplayedKeepsItsPace) {
    const auto tween = MakeTween<LocalMoveTween>("LocalMoveTween", R"(m_maxVal="10,0,0" m_duration="2")");
    tween->Play();
    RunSeconds(0.5);
    // From 0 to 10 in 2 seconds is 5 per second, so half a second covers 2.5. The flipped replay
    // starts there and needs only 0.5 seconds for the way back.
    tween->m_flipMinMax = true;
    tween->Play();
    EXPECT_THAT(tween->GetTransform()->LocalPosition(), IsAt(2.5, 0));
    EXPECT_NEAR(SecondsLeft(*tween), 0.5, 0.02);

    // With equal ends there is no distance to travel, so the duration has to be 0, also when a
    // play follows such a play.
    tween->m_maxVal = tween->m_minVal;
    tween->Play();
    tween->Play();
    EXPECT_EQ(tween->CurrentDuration(), 0);
}

TEST_F(TweenTest, ASlideHasADurationForEachWayAndJumpsWhileInactive) {
    const auto tween =
        MakeTween<AnchoredMoveTween>("AnchoredMoveTween", R"(m_maxVal="100,0" m_flipDurationModifier="0.5")");
    tween->Play();
    EXPECT_NEAR(SecondsLeft(*tween), 0.5, 0.02);
    tween->PlayFlipped();
    EXPECT_NEAR(SecondsLeft(*tween), 1, 0.02);

    Listen(tween->OnPlayCallback, "played");
    tween->Owner()->SetActive(false);
    tween->Play();
    EXPECT_THAT(tween->RectTransform()->AnchoredPosition(), IsAt(100, 0));
    // This is longer than the slower way takes, so a callback that was merely late would be heard
    // too.
    RunSeconds(1.1);
    EXPECT_EQ(heard, "");
}

TEST_F(TweenTest, AColourGoesItsShareOfTheWayAndTheLatestPlayHolds) {
    const auto tween = MakeTween<UIColorTween>("UIColorTween", R"(m_maxVal="#000")");
    const auto red = [&] { return tween->Require<Graphic>()->GetColor().r; };
    // The share applies to both way and time: from white to black, 0.5 stops at a red of 0.5 after
    // half a second.
    tween->Play(0.5f);
    EXPECT_NEAR(SecondsLeft(*tween), 0.5, 0.02);
    EXPECT_FLOAT_EQ(red(), 0.5f);

    tween->SetToMinVal();
    tween->Play();
    RunSeconds(0.2);
    tween->m_flipMinMax = true;
    tween->Play();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(red(), 1);

    tween->m_minVal = tween->m_maxVal;
    tween->Play();
    EXPECT_LT(SecondsLeft(*tween), 0.02);
    EXPECT_FLOAT_EQ(red(), 0);
}

TEST_F(TweenTest, TheActionStaysTheEventForgetsAndAStopCallsNeither) {
    const auto tween = MakeTween<UIRotateTween>("UIRotateTween", R"(m_maxVal="0,0,720" m_isRewindable="true")");
    tween->SetPlayCallback([this] { heard += "action "; });
    Listen(tween->OnPlayCallback, "event");
    Listen(tween->OnRewindCallback, "rewound");
    tween->Play();
    RunSeconds(0.1);
    tween->Stop();
    RunSeconds(1);
    // 720 degrees in one second makes 72 after 0.1 seconds, and the angle must still be there a
    // second after the stop.
    EXPECT_NEAR(tween->GetTransform()->EulerAngles().z, 72, 0.1);
    EXPECT_EQ(heard, "");

    // The action runs after both plays, but the event's listener is gone after the first, which
    // gives "action event action".
    for (int play = 0; play < 2; ++play) {
        tween->Play();
        RunSeconds(1.1);
    }
    tween->Rewind();
    RunSeconds(1.1);
    EXPECT_EQ(heard, "action event action rewound ");
}

} // namespace
} // namespace Velmor
