/*
 * Turns and resizes a simulated screen and checks how listeners, the safe area, tween controllers
 * and grids respond. Layouts are built from markup in which "@" refers to other elements, and
 * frames must run after a change before positions are read. The screen starts in portrait. A state
 * can also bring in the landscape layout without a turn, and the grid maximiser picks its column
 * count by the size of the screen.
 */
#include "client/frame/state/StateManager.h"
#include "client/ui/layout/GridLayoutMaximiser.h"
#include "client/ui/orientation/OrientationManager.h"
#include "platform/ui/controls/ScrollView.h"
#include "tests/support/client/GatedTest.h"

namespace Velmor {
namespace {

class OrientationTest : public GatedTest {
public:
    // The listeners are public because the tests take their addresses through OrientationTest,
    // which C++ does not allow for protected members from a derived class.
    void Plain(ScreenOrientation orientation) { heard += IsLandscape(orientation) ? "landscape " : "portrait "; }
    void Permanent(ScreenOrientation) { heard += "permanent "; }

protected:
    // Swapping width and height flips the orientation, so a second call turns the screen back.
    void Turn() {
        const PixelSize size = host.Screen().size;
        host.Resize({size.height, size.width});
        RunFrames();
    }
};

TEST_F(OrientationTest, OnlyPermanentListenersOutlastTheScene) {
    // Inside a test, this has the type of a generated subclass; the base pointer matches the class
    // of the member functions passed along with it.
    OrientationTest* const listener = this;
    OrientationManager::AddOrientationListener(listener, &OrientationTest::Plain);
    OrientationManager::AddOrientationListener(listener, &OrientationTest::Permanent, true, false);
    Turn();
    RunFrames(3);
    // The plain listener hears the current orientation on being added and then the turn; the
    // permanent one, added with false as its last argument, hears only the turn. Taking the text
    // also empties it for the next check.
    EXPECT_EQ(TakeHeard(), "portrait landscape permanent ");
    // The scene change is only announced, with no scene loaded. That alone drops the plain
    // listener.
    SceneLoader::OnStartSceneChangePermanent->Raise();
    Turn();
    EXPECT_EQ(heard, "permanent ");
}

TEST_F(OrientationTest, TheSafeAreaIsFollowedWithoutATurn) {
    Make(R"(<Canvas><Group name="Safe" component="SafeAreaScaler"/></Canvas>)");
    RunFrames(2);
    host.Resize({1080, 2400}, {.top = 100});
    RunFrames(2);
    // The screen stays in portrait, so only the inset of 100 at the top can have shortened the
    // height from 2400 to 2300.
    EXPECT_THAT(OnScreen("Safe"), IsRect(0, 0, 1080, 2300));
}

TEST_F(OrientationTest, ControllersJumpWhenEnabledAndTravelWhenTheScreenTurns) {
    Make(R"(<Canvas>
      <Group name="Slider" component="AnchoredMoveTween OrientationAnchoredMoveTweenController" m_moveTween="@." m_minVal="10,0" m_maxVal="110,0"/>
      <Group name="Hung" component="OrientationAnchorController" m_rectTransform="@." size="50">
        <m_portraitData m_anchor="BottomLeft" m_pivot="BottomLeft" m_anchoredPosition="5,6"/>
      </Group>
      <Group name="Drawer" component="AnchoredMoveTween OrientationTweenValueController" m_tween="@." m_maxVal="0,10" at="0,6">
        <m_portraitValues m_minVector3="1,0,0" m_maxVector3="2,0,0"/>
        <m_landscapeValues m_minVector3="3,0,0" m_maxVector3="4,0,0"/>
      </Group>
    </Canvas>)");
    // Without any travel, the slider already stands at its minimum and the drawer at the maximum
    // of its portrait values.
    EXPECT_THAT(On<UiRect>("Slider")->AnchoredPosition(), IsAt(10, 0));
    EXPECT_THAT(On<UiRect>("Drawer")->AnchoredPosition(), IsAt(2, 0));
    EXPECT_THAT(OnScreen("Hung"), IsRect(5, 6, 50, 50));

    Turn();
    RunFrames(29);
    // The slider is halfway from 10 to 110, hence 60, so it is still travelling. The drawer has
    // reached its landscape maximum of 4, and the hung element the centre of a 1920 by 1080
    // screen.
    EXPECT_THAT(On<UiRect>("Slider")->AnchoredPosition(), IsAt(60, 0));
    EXPECT_THAT(On<UiRect>("Drawer")->AnchoredPosition(), IsAt(4, 0));
    EXPECT_THAT(MiddleOf("Hung"), IsAt(960, 540));
}

TEST_F(OrientationTest, AStateCanBringTheOtherLayoutWhichRearrangesTheGrid) {
    Make(R"(<Canvas><ScrollView name="View" size="800">
      <GridLayout name="Cells" component="OrientationLayoutController GridLayoutGroupElementRearranger"
          OrientationLayoutController.m_gridLayoutGroup="@." GridLayoutGroupElementRearranger.m_gridLayoutGroup="@."
          m_scrollRect="@View" m_layoutGroupElementRearranger="@.">
        <m_portraitConstraint m_constraint="FixedColumnCount" m_constraintCount="2"/>
        <m_landscapeConstraint m_constraint="FixedColumnCount" m_constraintCount="4">
          <m_stateValidator><m_stateFilters><Item m_states="[Wide]"/></m_stateFilters></m_stateValidator>
        </m_landscapeConstraint>
        <m_rearrangeElements><Item m_element="@Special" m_defaultPlaceLast="true">
          <m_settings><Item m_placeFirst="true" m_targetConstraint="FixedColumnCount" m_targetColumnCount="4" m_targetRowCount="2"/></m_settings>
        </Item></m_rearrangeElements>
        <Group/><Group name="Special"/><Group/><Group/><Group/><Group/>
      </GridLayout>
    </ScrollView></Canvas>)");
    RunFrames(2);
    // Without the state the two portrait columns apply. No setting targets two columns, so the
    // element falls back to last place, index 5 of six.
    EXPECT_EQ(On<Transform>("Special")->SiblingIndex(), 5);
    EXPECT_FALSE(On<ScrollView>("View")->ScrollsHorizontally());

    // The screen is not turned: the state alone satisfies the landscape constraint. Its four
    // columns match the setting that places the element first, and the view now scrolls sideways.
    StateManager::AddState("Wide");
    RunFrames();
    EXPECT_EQ(On<Transform>("Special")->SiblingIndex(), 0);
    EXPECT_TRUE(On<ScrollView>("View")->ScrollsHorizontally());
}

TEST_F(OrientationTest, AMaximisedGridFillsItsWidthWithTheCountOfTheDevice) {
    // Builds a new canvas on each call, so the column count is decided for the screen size set
    // just before.
    const auto maximised = [this] {
        const auto canvas =
            Make(R"(<Canvas><GridLayout component="GridLayoutMaximiser" width="1000" columns="2" spacing="10"
            m_numColumnsOverride="4" m_numColumnsOverrideTABLET="6"/></Canvas>)");
        RunFrames();
        return canvas->FindInChildren<GridLayout>();
    };
    const Handle<GridLayout> onPhone = maximised();
    // Four cells of 231.8125 make 927.25 and three gaps of 24.25 make 72.75, together the full
    // width of 1000. The markup's own 2 columns and spacing of 10 are replaced.
    EXPECT_THAT(onPhone->Spacing(), IsAt(24.25, 24.25));
    EXPECT_THAT(onPhone->CellSize(), IsAt(231.8125, 231.8125));

    host.Resize({1600, 2560});
    EXPECT_EQ(maximised()->ConstraintCount(), 6);
    host.Resize({480, 640});
    // The small screen is squarer than the tablet before it, yet it gets the phone's four columns,
    // so shape alone does not decide.
    EXPECT_EQ(maximised()->ConstraintCount(), 4);
}

} // namespace
} // namespace Velmor
