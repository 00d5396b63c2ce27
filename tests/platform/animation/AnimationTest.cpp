#include "platform/animation/Animator.h"
#include "platform/animation/Motion.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Graphic.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

TEST(Curves, PassThroughTheirKeysAndHoldStillOutside) {
    const Curve smooth = Curve::Parse("0:0 1:2 2:1");
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.3125f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(smooth.Evaluate(9), 1);
    EXPECT_EQ(Curve::Parse(smooth.ToString()), smooth);
    EXPECT_FLOAT_EQ(Curve::Parse("0:0:0 1:1:2").Evaluate(0.5f), 0.25f);
    EXPECT_EQ(Curve::Parse("").KeyCount(), 0);
    EXPECT_THROW(Curve::Parse("1:0 0:1"), FormatException);
    EXPECT_THROW(Curve::Parse("Wobbly"), FormatException);
}

TEST(Curves, NoEaseJumps) {
    for (const Ease ease : EnumValues<Ease>) {
        for (int step = 0; step < 500; ++step) {
            ASSERT_NEAR(Eased(ease, step / 500.0f), Eased(ease, (step + 1) / 500.0f), 0.04f) << EnumName(ease);
        }
    }
}

class Motions : public WorldTest {
protected:
    Motion Slide() {
        return Animate(transform, &Transform::SetLocalPosition, Vector3(2, 0, 0), Vector3(12, 0, 0), 1)
            .OnComplete([this] { ++completions; });
    }
    float X() const { return transform->LocalPosition().x; }

    Handle<Transform> transform = SceneObject::Create("Slider")->GetTransform();
    int completions = 0;
};

TEST_F(Motions, StartAtOnceFollowTheEaseAndCompleteOnce) {
    const Motion motion = Slide().SetEase(Ease::InQuad);
    EXPECT_EQ(X(), 2);
    RunSeconds(0.5);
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
    EXPECT_NEAR(X(), 9.5f, 1e-2);

    const Motion orphan = Slide();
    transform->Owner()->Destroy();
    RunSeconds(2);
    EXPECT_FALSE(orphan.IsAlive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Motions, AKeptOnePlaysBackToItsStart) {
    int discards = 0;
    const Motion motion = Slide().SetKept(true).OnDiscard([&] { ++discards; });
    RunSeconds(2);
    motion.PlayBackwards();
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 7, 1e-3);
    RunSeconds(0.6);
    EXPECT_EQ(X(), 2);
    EXPECT_FALSE(motion.IsPlaying());
    motion.Discard();
    motion.Discard();
    EXPECT_EQ(discards, 1);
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
    EXPECT_NEAR(transform.LocalPosition().x, 10, 1e-3);
    RunSeconds(0.6);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(transform.LocalPosition().x, 5, 1e-3);

    animator->SetFlag("ripe", true);
    RunSeconds(1.5);
    EXPECT_NEAR(transform.LocalScale().x, 4, 1e-3);
    animator->SetFlag("ripe", false);
    EXPECT_EQ(transform.LocalScale().x, 2);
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
    const Handle<SceneObject> copy = Clone(original);
    copy->SetActive(true);
    RunSeconds(0.5);
    const Handle<Graphic> glow = copy->FindInChildren<Graphic>();
    EXPECT_NEAR(glow->GetColor().a, 0.5f, 1e-3);
    EXPECT_NEAR(glow->GetRect()->LocalPosition().y, 150, 1e-2);
    EXPECT_EQ(original->FindInChildren<Graphic>()->GetColor().a, 1);
}

using AudioSources = WorldTest;

TEST_F(AudioSources, PlayForTheLengthOfTheClipOrUntilSwitchedOff) {
    const Handle<AudioSource> source =
        Make(R"(<AudioSource clip="level_up" playOnEnable="true"/>)")->Require<AudioSource>();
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
