/*
 * Checks how taps find buttons on canvases that stand in the world. The fixture lines up two cards
 * on one ray from the camera and records the name of each button clicked, so a test can tell which
 * card a tap reached and in what order.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

/// Cards above two customers, one behind the other, seen by a camera that looks down on them.
class WorldCanvasTest : public TouchTest {
protected:
    WorldCanvasTest() {
        camera = Make(R"(<Camera perspective="true" position="0,6,-8" rotation="35,0,0"/>)")->Require<Camera>();
        const Vector3 near(0, 1.5f, 0);
        // Twice as far along the same ray: from 0,6,-8 through 0,1.5,0 to 0,-3,8. Both cards
        // therefore share a centre on the screen, and the far button, four times the size, looks
        // twice as large.
        const Vector3 far = camera->GetTransform()->Position() + 2.0f * (near - camera->GetTransform()->Position());
        Make(Format(R"(<WorldCanvas name="NearCard" facesCamera="true" pixelsPerUnit="200" position="{0},{1},{2}">
                         <Button name="Order" size="200,100"/></WorldCanvas>)",
                    near.x, near.y, near.z));
        Make(Format(R"(<WorldCanvas name="FarCard" facesCamera="true" pixelsPerUnit="200" position="{0},{1},{2}">
                         <Button name="Behind" size="800,400"/></WorldCanvas>)",
                    far.x, far.y, far.z));
        for (const std::string_view button : {"Order", "Behind"}) {
            // The captured view points at a string literal, so it stays valid after the loop.
            Named(button)->Require<Button>()->OnClick().Add(this, [this, button] { clicked.emplace_back(button); });
        }
        RunFrames();
    }

    Handle<Camera> camera;
    // The names of the clicked buttons, oldest first.
    std::vector<std::string> clicked;
};

TEST_F(WorldCanvasTest, ATapReachesTheNearestCardThatFacesTheCamera) {
    EXPECT_LT(glm::distance(camera->GetTransform()->Forward(), Named("NearCard")->GetTransform()->Forward()), 1e-5);
    const Vector2 card = MiddleOf("Order");
    EXPECT_LT(glm::distance(card, MiddleOf("Behind")), 1);
    // The far button lies under this point as well, so the click must go to the nearer one alone.
    Tap(card);
    // Past the near card's edge, the far one is met.
    Tap(card + Vector2(0, OnScreen("Order").height * 0.75f));
    EXPECT_THAT(clicked, testing::ElementsAre("Order", "Behind"));

    // The cards turn towards the camera as frames run, so one has to pass before their direction
    // is compared.
    camera->GetTransform()->SetEulerAngles({35, 30, 0});
    RunFrames();
    EXPECT_LT(glm::distance(camera->GetTransform()->Forward(), Named("NearCard")->GetTransform()->Forward()), 1e-5);
}

TEST_F(WorldCanvasTest, NoTapReachesACardUnderTheInterfaceOrBehindTheCamera) {
    const Vector2 card = MiddleOf("Order");
    const Handle<SceneObject> cover = Make(R"(<Canvas><Touchable/></Canvas>)");
    Tap(card);
    cover->Destroy();

    // Turned away, the camera's rays would meet the cards' planes only behind it, where they look the same.
    camera->GetTransform()->SetEulerAngles({-35, 180, 0});
    RunFrames();
    const Vector3 mirrored = camera->WorldToScreen(Named("NearCard")->GetTransform()->Position());
    // If the mirrored point were off the screen, the tap below would miss for the wrong reason.
    ASSERT_TRUE(Rect(0, 0, 1080, 1920).Contains(Vector2(mirrored)));
    Tap(Vector2(mirrored));
    EXPECT_THAT(clicked, testing::IsEmpty());
}

} // namespace
} // namespace Velmor
