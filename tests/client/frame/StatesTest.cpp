/*
 * Exercises the set of named states and the parts that react to it: filters, controllers, the
 * input gate, the loading screen and the frame rate. Tests add or remove states, run frames or
 * seconds, and then look at the outcome, since some reactions are immediate and others wait for a
 * frame or a timer. Input has several independent blocks, namely a timer, hard blocks by holder
 * and the loading screen. It is on again once none of them applies.
 */
#include "client/frame/ObjectFlagManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/LoadingScreen.h"
#include "client/frame/state/CustomStates.h"
#include "client/frame/state/StateManager.h"
#include "client/frame/time/FramerateManager.h"
#include "client/frame/time/Timer.h"
#include "platform/ui/UiRect.h"
#include "platform/world/TouchCameraController.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Gate = EventSystemController;

class StatesTest : public ClientTest {
protected:
    StatesTest() { Load({"StateManager", "EventSystemController"}); }

    // EventSystemIsEnabled is true while input is blocked, so it is negated here once and the
    // tests can read plainly.
    static bool InputIsOn() { return !Gate::EventSystemIsEnabled(); }
};

TEST_F(StatesTest, EveryChangeIsRaisedAtOnceAndAFramesChangesOnceLate) {
    int early = 0;
    int late = 0;
    StateManager::OnStateChanged->Add(this, [&] { ++early; });
    StateManager::LateOnStateChanged->Add(this, [&] { ++late; });

    // The second "A" brings a complaint and leaves the set as it was. The four calls before the
    // first RunFrames share one late event, and the quiet addition brings no second one.
    StateManager::AddState("A");
    StateManager::AddState("B");
    StateManager::AddState("A");
    StateManager::RemoveState("absent");
    RunFrames(2);
    StateManager::AddState("quiet", false);
    RunFrames(2);

    EXPECT_THAT(StateManager::States(), ElementsAre("A", "B", "quiet"));
    EXPECT_EQ(early, 4);
    EXPECT_EQ(late, 1);
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("(state: \"A\") Trying to add the same state twice!")));
}

TEST_F(StatesTest, FiltersTestTheSet) {
    using enum FilterType;
    struct Case {
        FilterType type;
        std::vector<std::string> listed;
        std::vector<std::string> present;
        bool valid;
    };
    // A whitelist needs one listed state to be present, so an empty one fails, while an empty
    // blacklist passes. Exact compares whole sets in any order: A, B matches B, A but not A, C.
    // ExactlyOneOf rejects none as well as two.
    const std::vector<Case> cases{
        {Whitelist, {"A", "B"}, {"C", "B"}, true}, {Whitelist, {}, {"A"}, false},
        {Blacklist, {"A"}, {"A", "B"}, false},     {Blacklist, {}, {"A"}, true},
        {Exact, {"A", "B"}, {"B", "A"}, true},     {Exact, {"A", "B"}, {"A", "C"}, false},
        {Exact, {"A"}, {"A", "B"}, false},         {Exact, {}, {}, true},
        {ExactlyOneOf, {"A", "B"}, {"B"}, true},   {ExactlyOneOf, {"A", "B"}, {"A", "B"}, false},
        {ExactlyOneOf, {"A"}, {}, false},
    };
    for (const Case& test : cases) {
        // States outlive a pass of the loop, so without this the next case would start with those
        // of the last.
        StateManager::ClearAllStates();
        for (const std::string& state : test.present) {
            StateManager::AddState(state);
        }
        // The reference points into the vector, so the subtraction gives the index of the failing
        // case.
        EXPECT_EQ((StateFilter{false, test.type, test.listed}.GetStatesAreValid()), test.valid) << &test - cases.data();
    }
}

TEST_F(StatesTest, ADecidingFilterOverrulesAnEarlierFailureAndTheVerdictIsKept) {
    StateValidator validator;
    // The leading flag marks a deciding filter. With "B" present the first filter fails for want
    // of "A", but the second decides and passes.
    validator.m_stateFilters = {{false, FilterType::Whitelist, {"A"}}, {true, FilterType::Whitelist, {"B"}}};
    EXPECT_FALSE(validator.IsCurrentlyValid());

    StateManager::AddState("B");
    // The verdict from before "B" is still returned here, while GetStatesAreValid evaluates the
    // filters anew.
    EXPECT_FALSE(validator.IsCurrentlyValid());
    EXPECT_TRUE(validator.GetStatesAreValid());
}

TEST_F(StatesTest, AControllerHidesItsObjectAndSlidesItsChild) {
    // Both objects are invalid while "A" is present. The panel is then switched off, and the bar
    // goes to its m_maxVal, a height of 300.
    Make(R"(<Canvas>
      <Group name="Panel" component="StateController" m_isController="true" m_children="[@Bar]">
        <m_stateValidator><m_stateFilters><Item m_filterType="Blacklist" m_states="[A]"/></m_stateFilters></m_stateValidator>
      </Group>
      <Group name="Bar" size="100" component="StateController AnchoredMoveTween" m_controlType="Tween" m_tweener="@."
             m_minVal="0,0" m_maxVal="0,300" m_duration="0.2">
        <m_stateValidator><m_stateFilters><Item m_filterType="Blacklist" m_states="[A]"/></m_stateFilters></m_stateValidator>
      </Group>
    </Canvas>)");
    const auto height = [] { return UiRect::Of(Named("Bar")->GetTransform())->AnchoredPosition().y; };
    StateManager::AddState("A");
    RunFrames();
    EXPECT_FALSE(Named("Panel")->IsActiveSelf());
    EXPECT_EQ(height(), 300) << "The first verdict is jumped to";

    StateManager::RemoveState("A");
    RunSeconds(0.1);
    EXPECT_TRUE(Named("Panel")->IsActiveSelf());
    // Halfway through the 0.2 seconds of the tween the bar is between its ends, and after 0.3 it
    // has arrived at 0.
    EXPECT_THAT(height(), testing::AllOf(testing::Gt(0), testing::Lt(300)));
    RunSeconds(0.2);
    EXPECT_EQ(height(), 0);
}

TEST_F(StatesTest, AChangeOfStateHoldsInputForAMoment) {
    StateManager::AddState("A");
    RunSeconds(0.5);
    // The hold lasts longer than 0.5 seconds and is over by 0.65. The camera is held for the same
    // time, and a state added quietly causes no hold at all.
    EXPECT_FALSE(InputIsOn());
    EXPECT_TRUE(TouchCameraController::BlockInput());
    RunSeconds(0.15);
    EXPECT_TRUE(InputIsOn());
    EXPECT_FALSE(TouchCameraController::BlockInput());

    StateManager::AddState("quiet", false);
    RunFrames();
    EXPECT_TRUE(InputIsOn());
}

TEST_F(StatesTest, TheInputTimerIsNeverShortenedButCanBeCleared) {
    Gate::StartDisableInputTimer(5);
    // Had the 2 replaced the 5, input would be back long before 4.9 seconds.
    Gate::StartDisableInputTimer(2);
    RunSeconds(4.9);
    EXPECT_FALSE(InputIsOn());
    Gate::ClearDisableInputTimer();
    RunFrames();
    EXPECT_TRUE(InputIsOn());
}

TEST_F(StatesTest, AHardBlockCountsOnceForEachHolder) {
    const Handle<Component> first = SceneObject::Create("first")->GetTransform();
    const Handle<Component> second = SceneObject::Create("second")->GetTransform();
    Gate::SetHardBlock(true, first);
    Gate::SetHardBlock(true, first);
    Gate::SetHardBlock(true, second);
    // The first holder blocked twice and lets go once, which is enough. Input stays off because
    // the second still holds it.
    Gate::SetHardBlock(false, first);
    RunFrames();
    EXPECT_FALSE(InputIsOn());
    Gate::SetHardBlock(false, second);
    RunFrames();
    EXPECT_TRUE(InputIsOn());
}

TEST_F(StatesTest, AnItemHeldAtTheEdgePushesTheCameraWithoutLosingInput) {
    const Handle<SceneObject> camera = Make(R"(<Camera position="0,0,-100" component="TouchCameraController"/>)");
    // Added quietly, so that no hold on input gets in the way of the press that follows.
    StateManager::AddState("Scene", false);
    Press({540, 960});
    TouchCameraController::BeginObjectDrag();
    MoveTo({700, 960});
    // At 700 the item is away from the edge, so the camera stays put. At 1070 it is close enough
    // to push.
    EXPECT_EQ(camera->GetTransform()->Position().x, 0);

    MoveTo({1070, 960});
    // It pushes once it has rested there.
    RunSeconds(1);
    EXPECT_GT(camera->GetTransform()->Position().x, 1);
    EXPECT_TRUE(StateManager::HasState(CustomStates::MERGE_DRAG_MODE));
    EXPECT_TRUE(InputIsOn());

    Lift({1070, 960});
    RunFrames(2);
    // Lifting ends the drag state, and neither its coming nor its going has held up input.
    EXPECT_THAT(StateManager::States(), ElementsAre("Scene"));
    EXPECT_TRUE(InputIsOn());
}

TEST_F(StatesTest, TheLoadingScreenBlocksInputEvenWhileAnotherCallerHidesIt) {
    Load({"LoadingScreen"});
    const Handle<SceneObject> screen = LoadingScreen::Instance()->Owner();
    // The test takes part as a second caller with its own flag. The screen shows only when both
    // agree, but its block on input follows Show and Hide alone.
    ObjectFlagManager::SetActive(screen, false, this);
    LoadingScreen::Show();
    RunSeconds(1);
    EXPECT_FALSE(screen->IsActiveSelf());
    EXPECT_FALSE(InputIsOn());

    ObjectFlagManager::SetActive(screen, true, this);
    EXPECT_TRUE(screen->IsActiveSelf());
    LoadingScreen::Hide();
    RunSeconds(1);
    EXPECT_FALSE(screen->IsActiveSelf());
    EXPECT_TRUE(InputIsOn());
}

TEST_F(StatesTest, TheFirstListedStateSetsTheFrameRateUnlessItIsOverridden) {
    AddTemplate("FramerateManager", R"(<FramerateManager><m_framerateStates>
      <Item m_state="A" m_framerate="30"/><Item m_state="B" m_framerate="20"/></m_framerateStates></FramerateManager>)");
    Load({"FramerateManager"});
    // No listed state is present yet, so this is the default rate.
    EXPECT_EQ(host.FrameRateLimit(), 60);
    StateManager::AddState("B");
    EXPECT_EQ(host.FrameRateLimit(), 20);

    FramerateManager::OverrideFramerate(90);
    StateManager::AddState("A");
    EXPECT_EQ(host.FrameRateLimit(), 90);
    FramerateManager::StopOverriding();
    // "A" was added after "B" but stands first in the list, so its 30 wins once the override of 90
    // is lifted.
    EXPECT_EQ(host.FrameRateLimit(), 30);
}

TEST_F(StatesTest, TicksDriftByTheFrameThatRaisesThem) {
    std::vector<int> tickFrames;
    int frame = 0;
    // Added before the manager is loaded, since the first tick is raised during Load, while frame
    // is still 0.
    Timer::OnTimerTick->Add(this, [&] { tickFrames.push_back(frame); });
    Load({"Timer"});
    for (frame = 1; frame <= 20; ++frame) {
        // Eight frames of 0.125 make exactly one second with no rounding. The ticks come nine
        // frames apart, at 9 and 18 instead of 8 and 16.
        world->RunFrame(0.125);
    }
    EXPECT_THAT(tickFrames, ElementsAre(0, 9, 18));
}

} // namespace
} // namespace Velmor
