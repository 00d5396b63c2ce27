/*
 * Drives simulated fingers and a mouse wheel against colliders, world canvases and a camera that
 * can be panned and zoomed. The fixture makes one orthographic camera, and each test adds the
 * objects it needs, sends presses and moves, plays frames, and then reads what was hit or where
 * the camera went. Positions given to the input are screen pixels counted from the lower left, so
 * expected values follow from the scale of 100 pixels to a unit.
 */
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/TouchCameraController.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

// Writes down the collider events in the order in which they arrive, so that a test can compare
// the whole sequence.
struct Prodded final : Component, ColliderHandler {
    static void Describe(Type<Prodded>& type) { type.Base<Component>(); }

    void OnColliderPressed() override { heard.emplace_back("pressed"); }
    void OnColliderHeld() override { heard.emplace_back("held"); }
    void OnColliderLeft() override { heard.emplace_back("left"); }
    void OnColliderReleased() override { heard.emplace_back("released"); }

    std::vector<std::string> heard;
};

/// A unit of the world is 100 pixels, and its origin is in the middle of the screen.
class WorldInputTest : public TouchTest {
protected:
    static constexpr Vector2 Middle{540, 960};

    Vector2 CameraPlace() const { return camera->GetTransform()->Position(); }
    // Gives an empty name where no collider is hit.
    static std::string NameAt(Vector2 point) {
        const Handle<Collider> hit = Collider::At(point);
        return hit ? hit->Owner()->Name() : "";
    }

    // Size is half the visible height: 1920 pixels over 2 * 9.6 units makes 100 pixels a unit. The
    // bounds are a corner and a size, so x and y may run from -5 to 5.
    Handle<Camera> camera = Make(R"(<Camera component="TouchCameraController" size="9.6" position="0,0,-100"
                                            minZoom="4" maxZoom="12" bounds="-5,-5,10,10"/>)")
                                ->Require<Camera>();
};

TEST_F(WorldInputTest, ATiltedPerspectiveCameraConvertsBothWaysAsItDraws) {
    const Handle<Camera> tilted =
        Make(R"(<Camera perspective="true" position="1,10,-10" rotation="45,20,0"/>)")->Require<Camera>();
    const Ray ray = tilted->ViewportRay({0.25f, 0.75f});
    // The default plane is the ground at height zero, as the next check confirms.
    const Vector3 ground = ray.PointAt(Plane().Raycast(ray).value());
    EXPECT_NEAR(ground.y, 0, 1e-4);
    // A quarter of 1080 is 270 and three quarters of 1920 are 1440, so the point must come back to
    // where its ray began.
    EXPECT_LT(glm::distance(Vector2(tilted->WorldToScreen(ground)), Vector2(270, 1440)), 0.1);
    const Vector4 clip = tilted->ViewProjection() * Vector4(ground, 1);
    // The same viewport point in clip space, where 0 to 1 becomes -1 to 1: 2 * 0.25 - 1 is -0.5
    // and 2 * 0.75 - 1 is 0.5.
    EXPECT_LT(glm::distance(Vector2(clip) / clip.w, Vector2(-0.5f, 0.5f)), 1e-4);
}

TEST_F(WorldInputTest, ThePressGoesToTheColliderThatIsDrawnOnTop) {
    Make(R"(<Object><Collider name="Far" size="4,4" position="0,0,5"/>
              <Collider name="Near" shape="Diamond" size="4,4" position="0,0,1"/>
              <SortGroup layer="Popups"><SpriteRenderer name="Popup" component="Collider" position="1,0,9"/></SortGroup>
              <Collider name="Crate" size="1,1,1" position="-4,0,0" rotation="30,45,0"/></Object>)");
    EXPECT_EQ(NameAt(Middle), "Near");
    // This is (1.6, 1.6) in the world: inside the far square, which reaches to 2, but outside the
    // diamond, whose edge there runs through (1, 1).
    EXPECT_EQ(NameAt({700, 1120}), "Far");
    // The popup lies deepest, at z 9, but its sorting layer counts before depth.
    EXPECT_EQ(NameAt({640, 960}), "Popup");
    EXPECT_EQ(NameAt({140, 960}), "Crate");
    // At 3.6 units to the right, this is past the squares, which end at 2.
    EXPECT_EQ(NameAt({900, 960}), "");
    Named("Far")->Require<Collider>()->SetPriority(1);
    // The same point as for the popup: a higher priority outranks even the sorting layer.
    EXPECT_EQ(NameAt({640, 960}), "Far");
}

TEST_F(WorldInputTest, AColliderHearsThePressToItsEndEvenUnderASwitchedOffInterface) {
    const Handle<Prodded> item = Make(R"(<Prodded><Collider/></Prodded>)")->Require<Prodded>();
    Make("<Canvas><Touchable/></Canvas>");
    Input::SetUiEnabled(false);
    Press(Middle);
    EXPECT_TRUE(Input::IsPointerOverUi());
    RunFrames();
    // Moves the finger 3.6 units off the collider. It must still hear "held" and "released" after
    // "left", because the press stays with the collider that it began on.
    MoveTo({900, 960});
    Lift({900, 960});
    RunFrames();
    EXPECT_THAT(item->heard, ElementsAre("pressed", "held", "left", "held", "released"));
}

TEST_F(WorldInputTest, AButtonOnACanvasInTheWorldIsClickedWhereItIsSeen) {
    Make(
        R"(<Object position="2,3"><WorldCanvas pixelsPerUnit="200"><Button name="Go" size="200"/></WorldCanvas></Object>)");
    // The button's 200 canvas pixels are one unit, so 100 on screen. Its centre is at 540 + 200
    // and 960 + 300, which puts the lower left corner at (690, 1210).
    EXPECT_THAT(OnScreen("Go"), IsRect(690, 1210, 100, 100));
    int clicks = 0;
    Named("Go")->Require<Button>()->OnClick().Add(this, [&] { ++clicks; });
    Tap(Middle);
    Tap(MiddleOf("Go"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldInputTest, AFingerPansAndThrowsTheCameraWithinItsBounds) {
    Drag(Middle, {340, 960});
    EXPECT_NEAR(CameraPlace().x, 2, 0.01);
    // The finger rests before it lifts, which uses up its speed, so the camera must not be thrown.
    RunFrames(20);
    Lift({340, 960});
    RunSeconds(1);
    EXPECT_NEAR(CameraPlace().x, 2, 0.01);

    // Another 400 pixels would take the camera from 2 to 6, but it stops at the bound of 5.
    // Lifting at once throws it, so y goes on past the 1 that the finger itself covered.
    Drag(Middle, {140, 860});
    Lift({140, 860});
    RunSeconds(2);
    EXPECT_EQ(CameraPlace().x, 5);
    EXPECT_GT(CameraPlace().y, 1.4);
}

TEST_F(WorldInputTest, TheCameraStaysForTheInterfaceADraggedObjectAndABlock) {
    Make(R"(<Canvas><Touchable size="100" anchor="bottom-left"/></Canvas>)");
    Drag({50, 50}, Middle);
    Lift(Middle);

    Press(Middle);
    TouchCameraController::BeginObjectDrag();
    MoveTo({100, 960});
    Lift({100, 960});

    TouchCameraController::SetBlockInput(true);
    Drag(Middle, {100, 960});
    Lift({100, 960});
    EXPECT_EQ(CameraPlace(), Vector2());

    TouchCameraController::SetBlockInput(false);
    // The same drag as the blocked one now moves the camera by about 4.4, which shows that the
    // cases above were held back and not merely too short.
    Drag(Middle, {100, 960});
    EXPECT_GT(CameraPlace().x, 4);
}

TEST_F(WorldInputTest, ADraggedObjectPushesTheCameraOnlyOnceItRestsAtTheEdgeOfTheWindow) {
    // Gives the camera's place from before the finger lifts, so nothing that follows the release
    // can count.
    const auto dragObject = [&](Vector2 from, Vector2 to, double rest) {
        Press(from);
        TouchCameraController::BeginObjectDrag();
        MoveTo(to);
        RunSeconds(rest);
        const Vector2 place = CameraPlace();
        Lift(to);
        return place;
    };
    EXPECT_EQ(dragObject(Middle, {40, 960}, 0.2), Vector2()) << "passing by";
    EXPECT_EQ(dragObject({40, 960}, {70, 900}, 0.3), Vector2()) << "taken up at the edge and moved along it";
    EXPECT_EQ(dragObject(Middle, {-30, 960}, 1), Vector2()) << "outside the window";
    // Has to come last: it moves the camera, and the cases before it expect the camera at the
    // origin.
    EXPECT_LT(dragObject(Middle, {40, 960}, 1).x, -2) << "resting";
}

TEST_F(WorldInputTest, PinchAndWheelZoomAboutThePointerWithinTheLimits) {
    Press({640, 960}, 0);
    Press({840, 960}, 1);
    MoveTo({540, 960}, 0);
    MoveTo({940, 960}, 1);
    // The fingers go from 200 to 400 pixels apart, so the size halves from 9.6 to 4.8.
    EXPECT_NEAR(camera->OrthographicSize(), 4.8, 0.001);
    // World x 2 was under the midpoint of the fingers, 540 + 200, and must stay there.
    EXPECT_NEAR(camera->WorldToScreen({2, 0, 0}).x, 740, 0.1);
    Lift({540, 960}, 0);
    Lift({940, 960}, 1);

    TurnWheel({740, 960}, -30);
    RunSeconds(1);
    // The wheel asks for more than the limit and ends on it exactly. At 80 pixels a unit, the
    // camera must stand at -0.5 to keep x 2 under the pointer.
    EXPECT_EQ(camera->OrthographicSize(), 12);
    EXPECT_NEAR(camera->WorldToScreen({2, 0, 0}).x, 740, 0.1);
}

} // namespace
} // namespace Velmor
