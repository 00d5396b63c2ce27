/*
 * Checks a tilted perspective camera and the touch controller that moves it. The first tests hold
 * the camera's conversions between screen and world to one another and pin down the yaw signs it
 * shares with the floor grid. The later ones feed in finger, turn and wheel input, then judge the
 * camera by the floor: a point noted before the gesture must show at the expected pixel after it.
 */
#include "platform/math/Rotations.h"
#include "platform/world/FloorGrid.h"
#include "platform/world/TouchCameraController.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

/// A camera over the floor, 10 from the point in the middle of its view, looking down at 45 degrees.
class PerspectiveCameraTest : public TouchTest {
protected:
    static constexpr Vector2 Middle{540, 960};

    // Empty when the ray misses the floor, so callers that take value() need a view that meets it,
    // or the test ends in an exception.
    std::optional<Vector3> FloorAt(Vector2 screenPoint) const {
        const Ray ray = camera->ScreenRay(screenPoint);
        const std::optional<float> distance = Plane().Raycast(ray);
        return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
    }
    Vector3 Euler() const { return camera->GetTransform()->EulerAngles(); }
    float Distance() const { return glm::distance(camera->GetTransform()->Position(), FloorAt(Middle).value()); }

    // At 45 degrees, 10 units along the view drop 7.071 and advance z from -5.071 to 2, so the
    // middle of the view meets the floor at (3, 0, 2).
    Handle<Camera> camera = Make(R"(<Camera perspective="true" fieldOfView="40" component="TouchCameraController"
                                            position="3,7.0710678,-5.0710678" rotation="45,0,0" minZoom="4"
                                            maxZoom="20" minTilt="25" maxTilt="75"/>)")
                                ->Require<Camera>();
};

TEST_F(PerspectiveCameraTest, ScreenRaysAndWorldToScreenAgreeAtEveryYawAndTilt) {
    const std::vector<Vector2> points{{0, 0}, {1080, 1920}, {200, 1500}, Middle};
    for (const float yaw : {0.0f, 45.0f, 90.0f, 181.0f, 300.0f}) {
        for (const float tilt : {-30.0f, 0.0f, 35.0f, 80.0f}) {
            camera->GetTransform()->SetEulerAngles({tilt, yaw, 0});
            for (const Vector2& point : points) {
                const Ray ray = camera->ScreenRay(point);
                // Points are taken along the ray, not on the floor, because at a tilt of -30 the
                // rays never reach it.
                for (const float along : {0.5f, 3.0f, 40.0f}) {
                    const Vector3 world = ray.PointAt(along);
                    const Vector3 seen = camera->WorldToScreen(world);
                    EXPECT_LT(glm::distance(Vector2(seen), point), 0.05f) << yaw << " " << tilt << " " << along;
                    EXPECT_NEAR(glm::distance(camera->ScreenToWorld(seen), world), 0, 1e-3f);
                    const Vector4 clip = camera->ViewProjection() * Vector4(world, 1);
                    const Vector2 drawn = (Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(1080, 1920);
                    EXPECT_LT(glm::distance(drawn, point), 0.05f);
                }
            }
        }
    }
}

TEST_F(PerspectiveCameraTest, YawsAndTurnsFollowTheFloorsConventions) {
    camera->GetTransform()->SetEulerAngles({0, 90, 0});
    EXPECT_LT(glm::distance(camera->GetTransform()->Forward(), Vector3(1, 0, 0)), 1e-5f);
    camera->GetTransform()->SetEulerAngles({30, 0, 0});
    EXPECT_LT(camera->GetTransform()->Forward().y, -0.49f);
    // A quarter turn to the right carries a point on the floor as a yaw of 90 carries the world.
    for (const Tile& point : {Tile(0, 1), Tile(3, -2), Tile(-1, 0)}) {
        const Vector3 turned = FromEulerAngles({0, FloorGrid::YawOf(1), 0}) * FloorGrid::CenterOf(point);
        EXPECT_LT(glm::distance(turned, FloorGrid::CenterOf(FloorGrid::Turned(point, 1))), 1e-5f);
    }
    // A turn to the right takes (x, z) to (z, -x), so one to the left takes (2, 1) to (-1, 2).
    EXPECT_EQ(FloorGrid::Turned({2, 1}, -1), Tile(-1, 2));
    // Picking rounds down, not to the nearest or toward zero: x = -0.1 belongs to tile -1.
    EXPECT_EQ(FloorGrid::PickedAt({-0.1f, 0, 0.74f}), Tile(-1, 1));
    EXPECT_EQ(FloorGrid::NormalizedYaw(-90), 270);
    EXPECT_EQ(FloorGrid::NormalizedYaw(720), 0);
    EXPECT_EQ(FloorGrid::YawToward({-1, 5, 0}), 270);
}

TEST_F(PerspectiveCameraTest, AFingerDragsTheFloorAlongUnderIt) {
    const Vector3 grabbed = FloorAt({400, 700}).value();
    Drag({400, 700}, {600, 1100});
    EXPECT_LT(glm::distance(Vector2(camera->WorldToScreen(grabbed)), Vector2(600, 1100)), 1);
    EXPECT_NEAR(camera->GetTransform()->Position().y, 7.0710678, 1e-4);
    Lift({600, 1100});

    Press(Middle);
    // Comes after the press and before the move, so that the finger already down stops moving the
    // camera.
    TouchCameraController::BeginObjectDrag();
    const Vector3 before = camera->GetTransform()->Position();
    MoveTo({100, 960});
    EXPECT_EQ(camera->GetTransform()->Position(), before);
    Lift({100, 960});
}

TEST_F(PerspectiveCameraTest, TwoFingersPinchAndTurnAboutThePointBetweenThem) {
    EXPECT_NEAR(Distance(), 10, 1e-3);
    Press({440, 960}, 0);
    Press({640, 960}, 1);
    const Vector3 pivot = FloorAt(Middle).value();
    // The gap between the fingers grows from 200 to 400 pixels, so the distance falls to 10 * 200
    // / 400 = 5, still above minZoom.
    MoveTo({340, 960}, 0);
    MoveTo({740, 960}, 1);
    EXPECT_NEAR(Distance(), 5, 1e-2);
    EXPECT_LT(glm::distance(Vector2(camera->WorldToScreen(pivot)), Middle), 1);

    // The second finger goes a quarter of the way round the middle.
    for (int step = 1; step <= 9; ++step) {
        const float angle = glm::radians(10.0f * step);
        // Starts where the pinch ended and keeps the gap at 400, so only the angle changes.
        const Vector2 offset = 200.0f * Vector2(std::cos(angle), std::sin(angle));
        MoveTo(Middle - offset, 0);
        MoveTo(Middle + offset, 1);
    }
    EXPECT_NEAR(Euler().y, 90, 0.1);
    EXPECT_NEAR(Euler().x, 45, 1e-3);
    EXPECT_LT(glm::distance(Vector2(camera->WorldToScreen(pivot)), Middle), 1);
    Lift(Middle - Vector2(0, 200), 0);
    Lift(Middle + Vector2(0, 200), 1);
}

TEST_F(PerspectiveCameraTest, FingersSideBySideAndTheRightButtonTiltWithinTheLimits) {
    const Vector3 middle = FloorAt(Middle).value();
    Press({340, 960}, 0);
    Press({740, 960}, 1);
    for (int step = 1; step <= 4; ++step) {
        // Both moves are queued before the frame runs, so the fingers travel together. Their gap
        // widens from 400 to 402, which as a pinch would bring the distance to about 9.95; the
        // final check for 10 shows that tilting leaves the zoom alone.
        host.Push({.kind = HostEvent::Kind::PointerMove, .pointer = 0, .position = {340, 960 + 20 * step}});
        host.Push({.kind = HostEvent::Kind::PointerMove, .pointer = 1, .position = {742, 960 + 20 * step}});
        RunFrames();
    }
    EXPECT_NEAR(Euler().x, 45 - 80 * 0.25f, 0.01);
    EXPECT_NEAR(Euler().y, 0, 0.01);
    EXPECT_LT(glm::distance(FloorAt(Middle).value(), middle), 1e-3);
    Lift({340, 1040}, 0);
    Lift({742, 1040}, 1);

    // At a quarter of a degree a pixel, 40 gives a yaw of 10, while -1000 would raise the tilt
    // from 25 to 275 and is held at maxTilt.
    host.Push({.kind = HostEvent::Kind::Turn, .position = Middle, .delta = {40, -1000}});
    RunFrames();
    EXPECT_NEAR(Euler().x, 75, 0.01);
    EXPECT_NEAR(Euler().y, 10, 0.01);
    EXPECT_LT(glm::distance(FloorAt(Middle).value(), middle), 1e-3);
    EXPECT_NEAR(Distance(), 10, 1e-3);
}

TEST_F(PerspectiveCameraTest, TheWheelZoomsTowardThePointer) {
    const Vector3 under = FloorAt({300, 500}).value();
    // Enough to bring the distance from 10 down to minZoom, where the point under the pointer must
    // still hold.
    TurnWheel({300, 500}, 30);
    RunSeconds(1);
    EXPECT_NEAR(Distance(), 4, 1e-2);
    EXPECT_LT(glm::distance(Vector2(camera->WorldToScreen(under)), Vector2(300, 500)), 1);
}

} // namespace
} // namespace Velmor
