/*
 * Drives the controls as a user would: a test builds a canvas from markup, sends touches, keys or
 * wheel turns, and looks at the clicks, values and screen rectangles that result. The fixture
 * records the name of each clicked object in one list, so a test sees both wrong clicks and
 * missing ones. Layout and motion need frames to pass, so many checks follow a run of frames or
 * seconds. Positions are in pixels, with y growing upwards.
 */
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/world/Display.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public TouchTest {
protected:
    // The screen is 1080 by 1920, so objects without an offset are centred here.
    static constexpr Vector2 Middle{540, 960};

    ControlsTest() {
        Control::OnAnyClick().Add(this, [this](Control& control) { clicks.push_back(control.Owner()->Name()); });
    }

    static std::string NameAt(Vector2 point) {
        const Handle<SceneObject> hit = Input::UiAt(point);
        return hit ? hit->Name() : "";
    }

    /// A view from y = 760 to 1160 onto ten buttons, each 100 high.
    Handle<ScrollView> MakeList() {
        // The rows are 1000 high in a view of 400, which leaves 600 to scroll. The normalized
        // position is 1 at the top and falls by 1/600 for each pixel scrolled.
        Make(R"(<Canvas><ScrollView name="View" size="400"><Column name="List"/></ScrollView></Canvas>)");
        for (int row = 0; row < 10; ++row) {
            Make(R"(<Button height="100"/>)", Named("List")->GetTransform())->SetName(std::to_string(row));
        }
        return Named("View")->Require<ScrollView>();
    }

    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, ThePointerHitsWhatIsDrawnLastAndCatchesIt) {
    // Made first but with the higher order, so it is the order and not the time of creation that
    // puts it in front.
    Make(R"(<Canvas name="Front" order="2"><Touchable name="Over" size="50"/></Canvas>)");
    Make(R"(<Canvas order="1"><Image name="Fade" color="#0008" stretch="both"/> <Touchable name="Under" size="200"/>
              <Label text="Passes pointers on" size="600"/>
              <Group touchable="false"><Touchable/></Group>
              <Group clip="true" size="100" at="300,0"><Touchable name="Clipped" size="300"/></Group>
              <Touchable name="Flipped" size="100" pivot="0.5,0" at="0,500" rotation="180,0,0"/></Canvas>)");
    EXPECT_EQ(NameAt(Middle), "Over");
    // Outside the front square but within "Under", which reaches from 440 to 640. The label and
    // the untouchable group are drawn later and still let the pointer through.
    EXPECT_EQ(NameAt({600, 960}), "Under");
    EXPECT_EQ(NameAt({850, 960}), "Clipped");
    // The clipped child reaches to 990, but its group ends at 890, so here the pointer falls
    // through to the image behind.
    EXPECT_EQ(NameAt({920, 960}), "Fade");
    // The pivot is the lower edge, at 960 + 500 = 1460. Turned over, the square hangs below it,
    // from 1360 to 1460, and is hit although it shows its back.
    EXPECT_EQ(NameAt({540, 1400}), "Flipped");

    Named("Front")->Require<Canvas>()->SetEnabled(false);
    EXPECT_EQ(NameAt(Middle), "Under");
    // The hole covers the lowest tenth of each side, 108 by 192, and the pointer passes through
    // it.
    Named("Fade")->Require<Image>()->OwnMaterial().SetVector("_CutoutRect", {0, 0, 0.1f, 0.1f});
    EXPECT_EQ(NameAt({50, 50}), "");
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileItMay) {
    Make(R"(<Canvas><Group name="Group"><Button name="Go" size="200"><Image color="#fff"/></Button></Group></Canvas>)");
    const Handle<Button> button = Named("Go")->Require<Button>();
    // The button reaches from x = 440 to 640. Leaving it before the release, or coming onto it
    // after the press, makes no click.
    Press(Middle);
    Lift({900, 960});
    Press({900, 960});
    Lift(Middle);

    button->SetInteractable(false);
    Tap(Middle);
    button->SetInteractable(true);
    Named("Group")->Require<Group>()->SetInteractable(false);
    Tap(Middle);
    Named("Group")->Require<Group>()->SetInteractable(true);

    // Switching the UI off drops the press but not the raw touch. Switching it on again before the
    // release must not bring the click back.
    Press(Middle);
    Input::SetUiEnabled(false);
    RunFrames();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(Input::Raw().IsHeld());
    Input::SetUiEnabled(true);
    Lift(Middle);
    EXPECT_THAT(clicks, IsEmpty());

    // All four events are queued before a frame runs, and both taps must still count. They also
    // show that the button works again after all that was switched off.
    for (int tap = 0; tap < 2; ++tap) {
        host.Push({.kind = HostEvent::Kind::PointerDown, .position = Middle});
        host.Push({.kind = HostEvent::Kind::PointerUp, .position = Middle});
    }
    RunFrames(4);
    EXPECT_THAT(clicks, ElementsAre("Go", "Go"));
}

TEST_F(ControlsTest, ADisabledButtonGreysTheEdgeOfItsWordsWithItsFace) {
    Make(R"(<Canvas><Button name="Go" size="800,400"><Image color="#20a020"/>
              <Label text="MOW" fontSize="220" color="#fff" outline="0.3" outlineColor="#ff0000"/></Button></Canvas>)");
    const auto reds = [] {
        const Bitmap picture = Display::Current().Capture();
        int count = 0;
        for (int y = 0; y < picture.size.height; y += 2) {
            for (int x = 0; x < picture.size.width; x += 2) {
                const Color seen = picture.At(x, y);
                // White letters have equal channels and the green face has little red, so just the
                // outline is counted. Every second pixel each way is sampled.
                count += seen.r - std::max(seen.g, seen.b) > 0.3f;
            }
        }
        return count;
    };
    RunFrames();
    EXPECT_GT(reds(), 100);
    Named("Go")->Require<Button>()->SetInteractable(false);
    RunFrames();
    EXPECT_EQ(reds(), 0);
}

TEST_F(ControlsTest, TwoFingersCannotClickTwoButtons) {
    Make(R"(<Canvas><Row><Button name="A" size="200"/><Button name="B" size="200"/></Row></Canvas>)");
    Press(MiddleOf("A"), 0);
    Press(MiddleOf("B"), 1);
    // The first finger holds the pointer, so the second one's press and release on the other
    // button do nothing, even when it lifts first.
    Lift(MiddleOf("B"), 1);
    Lift(MiddleOf("A"), 0);
    EXPECT_THAT(clicks, ElementsAre("A"));
}

struct Counter final : Component {
    // Registers the method under a name, by which the markup's click attribute finds it.
    static void Describe(Type<Counter>& type) { type.Base<Component>().Operation("Count", &Counter::Count); }

    void Count() { ++count; }

    int count = 0;
};

TEST_F(ControlsTest, ASwappedClickEventHoldsBackTheTemplatesCallsInACopyToo) {
    const Handle<SceneObject> original = Make(R"(<Canvas component="Counter"><Button click="Count"/></Canvas>)");
    const Handle<SceneObject> copy = Clone(original);
    const Handle<Button> button = copy->FindInChildren<Button>();
    // The swap hands back the event with the calls from the markup. It is kept so that it can be
    // put in place again below.
    const Ref<ClickEvent> own = button->SwapClickEvent(MakeRef<ClickEvent>());
    // The copy lies exactly over the original and takes the tap, so its own counter and not the
    // original's must change.
    Tap(Middle);
    EXPECT_EQ(copy->Require<Counter>()->count, 0);

    button->SwapClickEvent(own);
    Tap(Middle);
    EXPECT_EQ(copy->Require<Counter>()->count, 1);
    EXPECT_EQ(original->Require<Counter>()->count, 0);
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Make(R"(<Canvas><Row name="Tabs" component="ToggleGroup">
              <Toggle name="A" size="200" on="true" onMark="@Mark"><Group name="Mark"/></Toggle> <Toggle name="B" size="200"/>
            </Row></Canvas>)");
    Tap(MiddleOf("B"));
    // A second tap on the toggle that is on would leave none on, so the group must ignore it.
    Tap(MiddleOf("B"));
    EXPECT_EQ(Named("Tabs")->Require<ToggleGroup>()->ActiveToggle()->Owner()->Name(), "B");
    EXPECT_FALSE(Named("Mark")->IsActiveSelf());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndKeepsItFromAScrollView) {
    Make(R"(<Canvas><ScrollView name="View"><Group height="4000">
              <Slider name="Slider" size="500,80" at="0,1040" max="4" wholeNumbers="true" knob="@Knob"><Group name="Knob" size="100"/></Slider>
            </Group></ScrollView></Canvas>)");
    // Moves mostly upwards, which would scroll the view if the slider did not keep the finger.
    Drag({300, 960}, {650, 1400});
    EXPECT_EQ(Named("Slider")->Require<Slider>()->Value(), 3);
    // The knob's middle travels 500 - 100 = 400, from 340 to 740. The finger at 650 is nearest to
    // the step at 640, the value 3 of 4, so the left edge is at 590.
    EXPECT_THAT(OnScreen("Knob"), IsRect(590, 910, 100, 100));
    EXPECT_EQ(Named("View")->Require<ScrollView>()->NormalizedPosition().y, 1);
}

TEST_F(ControlsTest, DraggingAListScrollsItInPlaceOfClickingAndAThrowCarriesOn) {
    const Handle<ScrollView> view = MakeList();
    EXPECT_FALSE(Named("5")->Require<Button>()->IsShown());
    // Row 5 lies from 560 to 660, below the view's edge at 760, so a tap there must not reach it.
    Tap(MiddleOf("5"));
    Drag({540, 800}, {540, 1000});
    EXPECT_NEAR(view->NormalizedPosition().y, 1 - 200.0 / 600, 0.001);
    Lift({540, 1000});
    RunFrames(5);
    // After the release the list runs on by at least 40 more pixels in five frames.
    EXPECT_LT(view->NormalizedPosition().y, 1 - 240.0 / 600);

    // Touching a moving list stops it and must not click the row that happens to be under the
    // finger.
    Tap(Middle);
    EXPECT_EQ(view->Velocity(), Vector2());
    EXPECT_THAT(clicks, IsEmpty());
    Tap(MiddleOf("5"));
    EXPECT_THAT(clicks, ElementsAre("5"));
}

TEST_F(ControlsTest, AListGivesAtItsEndsAndSpringsBack) {
    const Handle<ScrollView> view = MakeList();
    Drag({540, 1100}, {540, 800});
    // Row 0 has its upper edge at 1160 when at rest. The finger moves down by 300, but the list
    // follows by between 40 and 160, as it resists beyond its end.
    EXPECT_THAT(OnScreen("0").YMax(), testing::AllOf(testing::Lt(1120), testing::Gt(1000)));
    Lift({540, 800});
    RunSeconds(1.5);
    EXPECT_EQ(view->NormalizedPosition().y, 1);

    TurnWheel(Middle, -20);
    RunSeconds(1);
    EXPECT_THAT(OnScreen("9"), IsRect(340, 760, 400, 100));
    // The content shrinks by a row above the view. The list stays at its lower end, so the last
    // row does not move.
    Named("0")->SetActive(false);
    EXPECT_THAT(OnScreen("9"), IsRect(340, 760, 400, 100));

    // With row 0 off, row 3 begins 200 below the start of the content, and 500 is left to scroll.
    // The position is 1 - 200/500 = 0.6, which puts the row at the upper edge, 1060 to 1160.
    view->SetNormalizedPosition(view->PositionShowing(*Named("3")->Require<UiRect>()));
    EXPECT_THAT(OnScreen("3"), IsRect(340, 1060, 400, 100));
}

TEST_F(ControlsTest, AViewThatFitsItsContentGrowsWithItUntilItsColumnRunsShortAndThenScrolls) {
    Make(R"(<Canvas><Column name="Side" anchor="top-left" size="200,600" align="top">
              <ScrollView name="View" fitContent="true" minSize="0,100"><Column name="List"/></ScrollView>
              <Group name="Below" height="100"/></Column></Canvas>)");
    const Handle<ScrollView> view = Named("View")->Require<ScrollView>();
    std::vector<float> heard;
    view->OnScrolled.Add(this, [&](Vector2 position) { heard.push_back(position.y); });
    const auto add = [&](int rows) {
        for (int row = 0; row < rows; ++row) {
            Make(R"(<Button height="100"/>)", Named("List")->GetTransform());
        }
        RunFrames(2);
    };
    add(2);
    // Two rows need 200, so the view takes just that from the column's top at 1920, and the group
    // follows right below. Nothing can scroll, so nothing is heard.
    EXPECT_THAT(OnScreen("View"), IsRect(0, 1720, 200, 200));
    EXPECT_THAT(OnScreen("Below"), IsRect(0, 1620, 200, 100));
    EXPECT_THAT(heard, IsEmpty());

    add(4);
    // Six rows want 600, but the column has 600 in all and the group needs 100. The view gets 500
    // and has 100 left to scroll, which the drag below uses up.
    EXPECT_THAT(OnScreen("View"), IsRect(0, 1420, 200, 500));
    EXPECT_THAT(OnScreen("Below"), IsRect(0, 1320, 200, 100));
    EXPECT_THAT(heard, ElementsAre(1));
    Drag({100, 1500}, {100, 1600});
    Lift({100, 1600});
    RunSeconds(1);
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.001);

    // A shorter column leaves it its least height, and the position follows the new slack.
    heard.clear();
    Named("Side")->Require<UiRect>()->SetPreferredHeight(150);
    RunFrames(2);
    EXPECT_THAT(OnScreen("View"), IsRect(0, 1820, 200, 100));
    ASSERT_EQ(heard.size(), 1);
    // The column of 150 would leave 50, so the least height of 100 applies. The rows stay scrolled
    // by 100, now out of 600 - 100 = 500, which gives 0.8.
    EXPECT_NEAR(heard[0], 1 - 100.0 / 500, 0.001);
}

TEST_F(ControlsTest, AViewThatFitsItsContentTakesOnlyItsLeastRoomWhileTheContentIsSwitchedOff) {
    Make(R"(<Canvas><Column name="Side" anchor="top-left" size="200,600" align="top">
              <ScrollView name="View" fitContent="true" minSize="0,40">
                <Column name="List"><Button height="100"/><Button height="100"/></Column>
              </ScrollView>
              <Group name="Below" height="100"/></Column></Canvas>)");
    RunFrames(2);
    EXPECT_THAT(OnScreen("View"), IsRect(0, 1720, 200, 200));
    Named("List")->SetActive(false);
    RunFrames(2);
    // Content that is switched off counts for nothing, so the least height of 40 remains and the
    // group moves up by 160.
    EXPECT_THAT(OnScreen("View"), IsRect(0, 1880, 200, 40));
    EXPECT_THAT(OnScreen("Below"), IsRect(0, 1780, 200, 100));
    Named("List")->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(OnScreen("View"), IsRect(0, 1720, 200, 200));
}

TEST_F(ControlsTest, AnInputFieldEditsSelectsAndPastesWhileItHasTheKeyboard) {
    Make(
        R"(<Canvas><InputField name="Field" size="600,100" maxLength="6"><Label name="Text" stretch="both"/></InputField></Canvas>)");
    const Handle<InputField> field = Named("Field")->Require<InputField>();
    Tap(Middle);
    EXPECT_TRUE(host.IsTextInputOn());
    TypeText("tæa");
    PressKey(HostKey::Left, true);
    // Two steps to the left select two characters although "æ" takes two bytes, so the caret must
    // move by characters.
    PressKey(HostKey::Left, true);
    PressKey(HostKey::Cut);
    EXPECT_EQ(host.Clipboard(), "æa");
    host.SetClipboard("<b>\nxyz");
    PressKey(HostKey::Paste);
    // Pasting drops the line break and cuts at the limit: "t" leaves room for five, so "z" is
    // lost. The tag is shown as typed and does not turn the text bold.
    EXPECT_EQ(Named("Text")->Require<Label>()->PlainText(), "t<b>xy");

    field->SetReadOnly(true);
    PressKey(HostKey::Backspace);
    // While the field has the keyboard, the key just ends the editing. The raw input must not
    // report it as well, or the screen behind would also go back.
    PressKey(HostKey::Back);
    EXPECT_FALSE(Input::Raw().BackPressed());
    EXPECT_FALSE(host.IsTextInputOn());
    EXPECT_EQ(field->Text(), "t<b>xy");
}

TEST_F(ControlsTest, OnlyTheLinksOfALabelAreClicked) {
    // The brackets are escaped for the outer markup, so the label receives them and reads them as
    // a link of its own.
    Make(R"(<Canvas><Label name="Text" text="&lt;link=terms>Our terms&lt;/link> and some more words"/></Canvas>)");
    Named("Text")->Require<Label>()->OnLinkClicked.Add(this, [this](const std::string& id) { clicks.push_back(id); });
    // Near the right end are plain words and near the left the link, so of these two taps just the
    // second is heard.
    Tap(OnScreen("Text").PointAt({0.9f, 0.5f}));
    Tap(OnScreen("Text").PointAt({0.1f, 0.5f}));
    EXPECT_THAT(clicks, ElementsAre("terms"));
}

} // namespace
} // namespace Velmor
