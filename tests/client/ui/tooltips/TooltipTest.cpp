/*
 * Covers the three ways to show a tooltip: a message for the whole screen, a message at a point,
 * and an object. The fixture loads the managers and keeps handles to the first two tooltips. The
 * tests then send messages through the static functions of TooltipManager, let time pass, and look
 * at what is showing and where.
 */
#include "client/frame/state/StateManager.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "platform/ui/Label.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

class TooltipTest : public ClientTest {
protected:
    TooltipTest() {
        // Sent before any manager is loaded, so a message without a receiver must do no harm.
        TooltipManager::GlobalMessage("Nobody is there to show this");
        Load({"StateManager", "TooltipManager"});
        global = TooltipManager::Instance()->m_globalTooltip;
        position = TooltipManager::Instance()->m_positionTooltip;
    }

    // Returns the rectangle of the box itself, the first child of the tooltip, after half a second
    // for it to take its place. Without a size the box fits its text.
    Rect BoxAt(Vector2 point, std::optional<Vector2> size, std::string_view text = "Here") {
        TooltipManager::PositionMessage(text, point, {.size = size});
        RunSeconds(0.5);
        return UiRect::Of(position->GetTransform()->Child(0))->ScreenRect();
    }

    Handle<Tooltip> global;
    Handle<Tooltip> position;
};

TEST_F(TooltipTest, ANewMessageGetsItsFullTimeWhateverTheOldOneWasDoing) {
    // After 1.5 seconds the first message is still up, after 2.1 its time has run out. In both
    // cases the second must last 1.9 seconds and be gone after 2.4. A timer left over from the
    // first would hide it too early.
    for (const double secondsBetween : {1.5, 2.1}) {
        TooltipManager::GlobalMessage("First", Color::Black);
        RunSeconds(secondsBetween);
        TooltipManager::GlobalMessage("Second");
        RunSeconds(1.9);
        ASSERT_TRUE(global->IsShowing());
        EXPECT_EQ(global->Message(), "Second");
        EXPECT_EQ(global->FindInChildren<Label>()->GetColor(), Color::White);
        RunSeconds(0.5);
        EXPECT_FALSE(global->IsShowing());
    }
}

TEST_F(TooltipTest, AChangeOfStatesHidesOnlyThePositionTooltip) {
    // A duration of 0 means no end, so only the change of state could hide this message.
    TooltipManager::GlobalMessage("For ever", std::nullopt, 0);
    TooltipManager::PositionMessage("Here", {500, 500});
    StateManager::AddState("Anything");
    EXPECT_FALSE(position->IsShowing());
    RunSeconds(5);
    EXPECT_TRUE(global->IsShowing());
}

TEST_F(TooltipTest, ABoxTurnsRoundItsPointToStayOnTheScreen) {
    const Vector2 size(300, 120);
    const Rect natural = BoxAt({500, 500}, std::nullopt);
    EXPECT_THAT(BoxAt({500, 500}, size), IsRect(500, 500, 300, 120));
    // A box starts at its point and grows right and up. Here 1900 + 120 passes the top at 1920, so
    // the box turns to the other side: 1900 - 120 = 1780, and likewise 1000 - 300 = 700.
    EXPECT_THAT(BoxAt({1000, 1900}, size), IsRect(700, 1780, 300, 120));
    // Where turning does not help, the box is pushed back inside: 5000 becomes 1920 - 120 = 1800
    // and -50 becomes 0. The wide box below would start at 500 - 700 = -200 and ends up at 0 too.
    EXPECT_THAT(BoxAt({-50, 5000}, size), IsRect(0, 1800, 300, 120));
    EXPECT_THAT(BoxAt({500, 500}, Vector2(700, 120)), IsRect(0, 500, 700, 120));
    // The sizes given before must not stick: without one the box returns to its natural measure.
    EXPECT_THAT(BoxAt({500, 500}, std::nullopt), IsRect(500, 500, natural.width, natural.height));
    EXPECT_GT(BoxAt({500, 500}, std::nullopt, "A message that is far too long for one line of a box").height,
              natural.height);
}

TEST_F(TooltipTest, AnObjectStaysUntilTheNextReplacesIt) {
    const Handle<SceneObject> original = Make(R"(<Image sprite="gem"/>)");
    const Handle<SceneObject> first = TooltipManager::Object(original);
    // A message only hides the object. It is destroyed when the next object is shown, while the
    // original remains usable, since what is shown is a copy.
    TooltipManager::GlobalMessage("Words");
    RunFrames();
    EXPECT_FALSE(first->IsActiveInHierarchy());
    const Handle<SceneObject> second = TooltipManager::Object(original);
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->IsActiveInHierarchy());
}

} // namespace
} // namespace Velmor
