/*
 * Plays scripts on a yard in three dimensions, with a perspective camera, a crate that follows the
 * finger and a walker. YardGame opens the scene, lays out the walkable floor and adds verbs that
 * compare a live value with the number on the script's line. Those verbs wait for the value to
 * come near, since drags, camera moves and walks may take many frames. One test plays a script
 * that must succeed, the other one that must fail.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "platform/assets/Authoring.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/Scenes.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/services/files/MemoryFileStore.h"
#include "platform/world/TouchCameraController.h"
#include "tests/support/Scratch.h"
#include "tools/drive/Driver.h"

namespace Velmor {
namespace {

// The camera is 7.0710678 up and as far back, tilted by 45 degrees, so it looks at the origin from
// a distance of 10: the root of 50 + 50. The zoom limits of 3 and 20 leave room for the 5 and 10
// that the script pinches to.
constexpr std::string_view Yard = R"xml(
<Scene>
  <Object name="Eye" component="Camera TouchCameraController" perspective="true" fieldOfView="40"
          position="0,7.0710678,-7.0710678" rotation="45,0,0" minZoom="3" maxZoom="20"/>
  <Object name="Crate" component="Collider Crate" layer="ShopObject" center="0,0.25,0" size="0.5,0.5,0.5"
          position="1,0,1"/>
  <Object name="Walker" component="NavAgent" speed="2" position="-1,0,-1"/>
</Scene>)xml";

/// Follows the finger over the floor while it is held, as furniture does.
class Crate final : public Component, public ColliderHandler {
public:
    static void Describe(Type<Crate>& type) { type.Base<Component>(); }

    void OnColliderPressed() override {
        ++presses;
        TouchCameraController::BeginObjectDrag();
    }
    // Puts the crate's own position, not the point where it was grabbed, under the finger. That is
    // why a drag to -1,1 ends with its x at -1. If the ray misses the plane, the crate stays where
    // it is.
    void OnColliderHeld() override {
        const Ray ray = Camera::Main()->ScreenRay(Input::Raw().Position());
        if (const std::optional<float> distance = Plane().Raycast(ray)) {
            GetTransform()->SetPosition(ray.PointAt(*distance));
        }
    }

    int presses = 0;
};

Handle<Camera> Eye() {
    return World::Find<Camera>();
}

// Measured along the middle of the view to the plane. A view that misses it gives 0, which fails
// an expected distance instead of stopping the game.
float CameraDistance() {
    const Ray ray = Eye()->ViewportRay({0.5f, 0.5f});
    return Plane().Raycast(ray).value_or(0);
}

/// Waits until the number that the line names is near what `now` gives.
DriveGame::Verb Expecting(std::string what, std::function<float()> now) {
    // The wanted number is read once, before the wait; the value is asked for anew at each try. An
    // empty text ends the wait, and any other is the complaint if patience runs out.
    return [what, now](Driver& driver, PlayLine& line) {
        const float wanted = static_cast<float>(line.Number());
        driver.Await([&] {
            // The tolerance is a twentieth of the wanted number, but at least 0.05: 0.5 for a
            // distance of 10, 4.5 for a yaw of 90, and 0.05 for an x of -1.
            return std::abs(now() - wanted) < 0.05f * std::max(1.0f, std::abs(wanted))
                       ? std::string()
                       : Format("The {0} is {1}", what, now());
        });
    };
}

DriveGame YardGame() {
    DriveGame game;
    game.start = [](Driver&) {
        Catalogue::Current().AddTemplate("Yard", std::string(Yard));
        Scenes::Open("Yard");
        Navigation::Current().SetWalkableArea([](WalkableArea& area) {
            // Tiles from -8 to 7 both ways, which hold the walker's start at -1,-1 and its goal at
            // 2,-1.
            for (int x = -8; x < 8; ++x) {
                for (int y = -8; y < 8; ++y) {
                    area.tiles.emplace_back(x, y);
                }
            }
        });
        return nullptr;
    };
    // The pair is a place on the floor, so its second number becomes z and the height is 0.
    game.verbs["send walker to"] = [](Driver&, PlayLine& line) {
        const Vector2 to = line.Pair();
        World::Find<NavAgent>()->SetDestination({to.x, 0, to.y});
    };
    game.verbs["expect presses"] = Expecting("count", [] { return static_cast<float>(World::Find<Crate>()->presses); });
    game.verbs["expect crate x"] = Expecting("x", [] { return World::Find<Crate>()->GetTransform()->Position().x; });
    game.verbs["expect walker x"] =
        Expecting("x", [] { return World::Find<NavAgent>()->GetTransform()->Position().x; });
    game.verbs["expect yaw"] = Expecting("yaw", [] { return Eye()->GetTransform()->EulerAngles().y; });
    game.verbs["expect tilt"] = Expecting("tilt", [] { return Eye()->GetTransform()->EulerAngles().x; });
    game.verbs["expect distance"] = Expecting("distance", CameraDistance);
    return game;
}

// Pinching by 2 halves the distance from 10 to 5, and by 0.5 doubles it again. The number after
// "tilt" is not the angle that results: 40 is expected to end at 35. The walker has 3 to go at a
// speed of 2, hence the wait before its x is checked. The monkey comes last, as its touches could
// upset any value expected after it.
TEST(WorldDrivingTest, AScriptTouchesWorldObjectsMovesThePerspectiveCameraAndWaitsForWalkers) {
    ScratchFolder out;
    MemoryFileStore files;
    std::ostringstream output;
    std::istringstream script(R"(
        tap "Crate"
        expect presses 1
        drag "Crate" to floor -1,1
        expect crate x -1
        expect distance 10
        pinch 2
        expect distance 5
        pinch 0.5
        expect distance 10
        pinch 2
        expect distance 5
        turn 90
        expect yaw 90
        tilt 40
        expect tilt 35
        send walker to 2,-1
        wait until "Walker" arrives
        expect walker x 2
        monkey 100
    )");
    EXPECT_TRUE(Driver(YardGame(), {.out = out.Path()}, files, output).Play(script, "yard.play")) << output.str();
}

// A name that matches no walker must not pass for one that has arrived. The patience of one second
// keeps the failure quick.
TEST(WorldDrivingTest, WaitingForAWalkerThatIsNotThereFails) {
    ScratchFolder out;
    MemoryFileStore files;
    std::ostringstream output;
    std::istringstream script("patience 1s\nwait until \"Nobody\" arrives");
    EXPECT_FALSE(Driver(YardGame(), {.out = out.Path()}, files, output).Play(script, "yard.play"));
    EXPECT_THAT(output.str(), testing::HasSubstr("No walker is named \"Nobody\""));
}

} // namespace
} // namespace Velmor
