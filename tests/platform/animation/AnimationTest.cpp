/*
 * Tests curves, motions, animators and audio sources against values worked out by hand. The curve
 * tests evaluate directly; the others build objects in a WorldTest, let time pass with RunSeconds
 * or RunFrames, and then look at the transforms, states and callbacks. Expected values follow from
 * the time run so far, so a changed duration shifts the checks that come after it. Where a check
 * follows a call with no time in between, it also shows that the call takes effect at once.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Motion.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Rotations.h"
#include "platform/ui/Graphic.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

TEST(Curves, PassThroughTheirKeysAndHoldStillOutside) {
    const Curve smooth = Curve::Parse("0:0 1:2 2:1");
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0);
    // The curve is flat at the keys 0 and 1, so a quarter of the way gives 3 × 0.0625 - 2 ×
    // 0.015625 = 0.15625 of the rise of 2, which is 0.3125.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.3125f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(smooth.Evaluate(9), 1);
    EXPECT_EQ(Curve::Parse(smooth.ToString()), smooth);
    // A third number is the slope at the key. Slopes of 0 and 2 make this the square of the time,
    // so 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(Curve::Parse("0:0:0 1:1:2").Evaluate(0.5f), 0.25f);
    EXPECT_EQ(Curve::Parse("").KeyCount(), 0);
    // Keys out of time order are refused, not sorted.
    EXPECT_THROW(Curve::Parse("1:0 0:1"), FormatException);
    EXPECT_THROW(Curve::Parse("Wobbly"), FormatException);
}

TEST(Curves, NoEaseJumps) {
    for (const Ease ease : EnumValues<Ease>) {
        for (int step = 0; step < 500; ++step) {
            // Neighbouring samples are 0.002 apart, so 0.04 allows a slope of up to 20, enough for
            // steep eases but not for a jump.
            ASSERT_NEAR(Eased(ease, step / 500.0f), Eased(ease, (step + 1) / 500.0f), 0.04f) << EnumName(ease);
        }
    }
}

class Motions : public WorldTest {
protected:
    // Goes from 2 to 12 in one second, so x is 2 plus ten times the eased time. Without SetEase
    // the tests below count on an even pace.
    Motion Slide() {
        return Animate(transform, &Transform::SetLocalPosition, Vector3(2, 0, 0), Vector3(12, 0, 0), 1)
            .OnComplete([this] { ++completions; });
    }
    float X() const { return transform->LocalPosition().x; }

    // Members are initialised after the WorldTest base, so the object is created in a world that
    // is already set up.
    Handle<Transform> transform = SceneObject::Create("Slider")->GetTransform();
    int completions = 0;
};

TEST_F(Motions, StartAtOnceFollowTheEaseAndCompleteOnce) {
    const Motion motion = Slide().SetEase(Ease::InQuad);
    EXPECT_EQ(X(), 2);
    RunSeconds(0.5);
    // InQuad squares the time: 2 + 10 × 0.25 = 4.5.
    EXPECT_NEAR(X(), 4.5f, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 12);
    RunSeconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(motion.IsAlive());
}

TEST_F(Motions, LoopUntilDiscardedOrTheirTargetGoes) {
    const Motion motion = Slide().SetLoops(Motion::Endless, LoopKind::BackAndForth);
    RunSeconds(5.25);
    motion.Discard();
    RunSeconds(1);
    // Five whole passes leave the sixth running backwards, a quarter done: 12 - 2.5 = 9.5. Had the
    // discard not held, one more second would have brought x to 4.5.
    EXPECT_NEAR(X(), 9.5f, 1e-2);

    const Motion orphan = Slide();
    transform->Owner()->Destroy();
    RunSeconds(2);
    EXPECT_FALSE(orphan.IsAlive());
    // Neither a discarded loop nor a motion that lost its target counts as completed.
    EXPECT_EQ(completions, 0);
}

TEST_F(Motions, AKeptOnePlaysBackToItsStart) {
    int discards = 0;
    // A motion that is not kept is no longer alive once it completes, so there would be nothing
    // left to play back.
    const Motion motion = Slide().SetKept(true).OnDiscard([&] { ++discards; });
    RunSeconds(2);
    motion.PlayBackwards();
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 7, 1e-3);
    // Together 1.1 s of playing back, longer than the motion, so it stops at its start.
    RunSeconds(0.6);
    EXPECT_EQ(X(), 2);
    EXPECT_FALSE(motion.IsPlaying());
    motion.Discard();
    motion.Discard();
    EXPECT_EQ(discards, 1);
    // Arriving back at the start does not complete it a second time.
    EXPECT_EQ(completions, 1);
}

using Animators = WorldTest;

TEST_F(Animators, FollowTriggersAndFlagsAndPutBackWhatTheyMoved) {
    const Handle<Animator> animator = Make(R"xml(
        <Animator position="5,0" scale="2"><states>
          <Item name="Idle"/>
          <Item name="Hop" trigger="hop" next="Idle">
            <tracks><Item property="X" curve="linear 0:0 1:10"/></tracks>
          </Item>
          <Item name="Swell" flag="ripe" loop="true">
            <tracks><Item property="Scale" curve="linear 0:1 1:3"/></tracks>
          </Item>
        </states></Animator>)xml")
                                          ->Require<Animator>();
    const Transform& transform = *animator->GetTransform();
    RunFrames();
    std::vector<std::string> ended;
    animator->OnStateEnded.Add(this, [&](const std::string& state) { ended.push_back(state); });

    animator->SetTrigger("hop");
    RunSeconds(0.5);
    // A position track adds to where the object rests: 5 + 5 = 10 halfway through.
    EXPECT_NEAR(transform.LocalPosition().x, 10, 1e-3);
    RunSeconds(0.6);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(transform.LocalPosition().x, 5, 1e-3);

    animator->SetFlag("ripe", true);
    RunSeconds(1.5);
    // A scale track multiplies the resting scale. The loop is at 0.5 after 1.5 s, where the curve
    // gives 2, and 2 × 2 = 4.
    EXPECT_NEAR(transform.LocalScale().x, 4, 1e-3);
    animator->SetFlag("ripe", false);
    EXPECT_EQ(transform.LocalScale().x, 2);
    // Hop ends by running out, Idle by the flag being set and Swell by the flag being cleared.
    EXPECT_THAT(ended, ElementsAre("Hop", "Idle", "Swell"));
}

TEST_F(Animators, CuesCallOperationsAtTheirTime) {
    const Handle<AudioSource> source = Make(R"(
        <AudioSource clip="level_up"><With component="Animator"><states>
          <Item name="Cheer" length="1"><cues><Item time="0.5" call="Play"/></cues></Item>
        </states></With></AudioSource>)")
                                           ->Require<AudioSource>();
    RunSeconds(0.45);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Animators, ACopyFadesAndMovesItsOwnWidgets) {
    const Handle<SceneObject> original = Make(R"(
        <Group size="400" active="false">
          <Object name="Glow" component="Image" size="50" anchor="top"/>
          <With component="Animator"><states><Item name="Fade"><tracks>
            <Item target="@Glow" property="Alpha" curve="linear 0:1 1:0"/>
            <Item target="@Glow" property="Y" curve="linear 0:0 1:-100"/>
          </tracks></Item></states></With>
        </Group>)");
    // The original stays inactive and only the copy runs, so a target still bound to the
    // original's Glow would show in the last check.
    const Handle<SceneObject> copy = Clone(original);
    copy->SetActive(true);
    RunSeconds(0.5);
    const Handle<Graphic> glow = copy->FindInChildren<Graphic>();
    EXPECT_NEAR(glow->GetColor().a, 0.5f, 1e-3);
    // Glow rests on the group's top edge, 200 above its middle, and half of the track's -100
    // brings it to 150.
    EXPECT_NEAR(glow->GetRect()->LocalPosition().y, 150, 1e-2);
    EXPECT_EQ(original->FindInChildren<Graphic>()->GetColor().a, 1);
}

/// Degrees between a bone's turn now and the turn that its rest and `offset` make.
float TurnFrom(const Transform& bone, Quaternion rest, Vector3 offset = {}) {
    // Undoing the expected turn leaves the difference, whose angle is 0 when both agree. The
    // offset is multiplied on the right, so it turns about the bone's own axes after its rest.
    return glm::degrees(glm::angle(glm::inverse(rest * FromEulerAngles(offset)) * bone.LocalRotation()));
}

TEST(BoneCurves, ReadTheirKeysAsThreeAnglesAndWriteThemBack) {
    const BoneCurve curve = BoneCurve::Parse("linear 0:0,0,0 1:10,-20,40");
    EXPECT_EQ(curve.Evaluate(0.5f), Vector3(5, -10, 20));
    EXPECT_EQ(BoneCurve::Parse(curve.ToString()), curve);
    // The duration is the time of the last key, even where the angles never change.
    EXPECT_EQ(BoneCurve::Parse("0:1,2,3 2:1,2,3").Duration(), 2);
    EXPECT_THROW(BoneCurve::Parse("0:1,2"), FormatException);
    EXPECT_THROW(BoneCurve::Parse("1:0,0,0 0:1,1,1"), FormatException);
}

TEST_F(Animators, TurnBonesAndGoFromIdleToTheIdleActionThatTheIntegerNames) {
    const Handle<Animator> animator = Make(R"xml(
        <Animator><states>
          <Item name="Idle" length="1" loop="true" fade="0">
            <bones><Item bone="Head" turn="linear 0:0,0,0 1:0,20,0"/></bones>
            <transitions><Item to="Wave" parameter="IdleAction" equals="2"/></transitions>
          </Item>
          <Item name="Wave" next="Idle" fade="0"><bones><Item bone="Arm" turn="linear 0:0,0,0 1:90,0,0"/></bones></Item>
          <Item name="Walk" flag="Walking" loop="true" fade="0.2">
            <bones><Item bone="Head" turn="0:30,0,0 1:30,0,0"/></bones>
          </Item>
        </states>
          <Object name="Body"><Object name="Head" rotation="0,0,10"/><Object name="Arm"/></Object>
        </Animator>)xml")
                                          ->Require<Animator>();
    const Transform& head = *animator->GetTransform()->FindChild("Body/Head");
    const Transform& arm = *animator->GetTransform()->FindChild("Body/Arm");
    const Quaternion headRest = FromEulerAngles({0, 0, 10});
    std::vector<std::string> entered;
    animator->OnStateEntered.Add(this, [&](const std::string& state) {
        entered.push_back(state);
        // As an idle behaviour does: the action is asked for once, and then not again.
        animator->SetInteger("IdleAction", state == "Idle" ? 2 : 0);
    });
    animator->SetInteger("IdleAction", 2);
    RunSeconds(0.5);
    // The integer already asks for Wave, but the transition waits for Idle's one second to end, so
    // the head is halfway through its 20 degrees.
    EXPECT_NEAR(TurnFrom(head, headRest, {0, 10, 0}), 0, 0.5);
    RunSeconds(1);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    // Wave began at 1 s and is now halfway to 90 degrees. It has no track for the head, which goes
    // back to its rest.
    EXPECT_NEAR(TurnFrom(arm, {}, {45, 0, 0}), 0, 2);
    EXPECT_NEAR(TurnFrom(head, headRest), 0, 1e-3);
    RunSeconds(0.6);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(TurnFrom(arm, {}), 0, 1e-3);
    RunSeconds(1.1);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    // Idle was already entered before the listener was added, so the list starts with Wave.
    EXPECT_THAT(entered, ElementsAre("Wave", "Idle", "Wave"));

    // The walk fades in over its 0.2 s, from wherever the head was.
    RunSeconds(1);
    animator->SetFlag("Walking", true);
    // Taken before time passes, as the fade blends from this turn. After 0.1 s it is half done,
    // hence the Slerp at 0.5.
    const Quaternion before = head.LocalRotation();
    RunSeconds(0.1);
    const Quaternion walking = headRest * FromEulerAngles({30, 0, 0});
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(Slerp(before, walking, 0.5f)) * head.LocalRotation())), 0, 1.5);
    RunSeconds(0.2);
    EXPECT_NEAR(TurnFrom(head, headRest, {30, 0, 0}), 0, 1e-3);
    // Switching the animator off puts the bones back at once, without another frame.
    animator->SetEnabled(false);
    EXPECT_NEAR(TurnFrom(head, headRest), 0, 1e-3);
    EXPECT_NEAR(TurnFrom(arm, {}), 0, 1e-3);
}

TEST_F(Animators, SwapControllersAndKeepTheirFlags) {
    AddTemplate("ShopMoves", R"(<AnimatorController><states>
        <Item name="Idle" loop="true" length="1"/>
        <Item name="Walk" flag="Walking" loop="true" fade="0"><bones><Item bone="Leg" turn="0:20,0,0"/></bones></Item>
      </states></AnimatorController>)");
    AddTemplate("PoseMoves", R"(<AnimatorController><states>
        <Item name="Listen" loop="true" length="1"/>
        <Item name="Wave" next="Listen" fade="0"><bones><Item bone="Arm" turn="linear 0:0,0,0 1:0,0,80"/></bones></Item>
      </states></AnimatorController>)");
    const Handle<Animator> animator =
        Make(R"(<Animator controller="ShopMoves"><Object name="Leg"/><Object name="Arm"/></Animator>)")
            ->Require<Animator>();
    const Handle<AnimatorController> poses = Make("<PoseMoves/>")->Require<AnimatorController>();
    const Transform& leg = *animator->GetTransform()->FindChild("Leg");
    animator->SetFlag("Walking", true);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "Walk");
    animator->SetTrigger("Wave");
    // No state of this controller answers to Wave, so the trigger leaves Walk running.
    EXPECT_EQ(animator->CurrentState(), "Walk");

    animator->SetController(poses);
    EXPECT_EQ(animator->CurrentState(), "Listen");
    animator->SetTrigger("Wave");
    RunSeconds(0.5);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    // Wave has no trigger attribute and starts by its name; half of its 80 degrees is 40.
    EXPECT_NEAR(TurnFrom(*animator->GetTransform()->FindChild("Arm"), {}, {0, 0, 40}), 0, 2);
    EXPECT_NEAR(TurnFrom(leg, {}), 0, 1e-3);

    animator->SetController(Make("<ShopMoves/>")->Require<AnimatorController>());
    RunFrames();
    // The flag was set before the first swap and not since, so Walk shows that it outlived a
    // controller without such a state.
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_NEAR(TurnFrom(leg, {}, {20, 0, 0}), 0, 1e-3);
}

using AudioSources = WorldTest;

TEST_F(AudioSources, PlayForTheLengthOfTheClipOrUntilSwitchedOff) {
    const Handle<AudioSource> source =
        Make(R"(<AudioSource clip="level_up" playOnEnable="true"/>)")->Require<AudioSource>();
    // Stops 0.1 s short of the clip's end; the next 0.2 s go past it.
    RunSeconds(source->Clip()->LengthSeconds() - 0.1);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->Owner()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
} // namespace Velmor
