/*
 * These tests check how a camera travels to a target, who may steer it meanwhile, and what happens
 * when a move is replaced, cut short or held up by a window. A move blocks input and switches the
 * touch controller off, and each way of ending it must undo both. The finish actions append words
 * to one string, so the tests see which of them ran and in what order. Most tests share one
 * orthographic camera at height zero; the perspective ones make their own.
 */
#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/camera/TargetCamera.h"
#include "platform/world/TouchCameraController.h"
#include "tests/support/client/GatedTest.h"

namespace Velmor {
namespace {

class TargetCameraTest : public GatedTest {
protected:
    std::function<void()> Says(std::string word) {
        // The word is captured by copy, because the action may run many frames after the caller's
        // string is gone.
        return [this, word] { heard += word + " "; };
    }
    Vector3 Position() const { return camera->GetTransform()->Position(); }
    bool PlayerHasControl() const {
        // Control means both that input is not blocked and that the touch controller is on, so a
        // move that restores just one of them fails.
        return !EventSystemController::HardBlock() && camera->Require<TouchCameraController>()->IsEnabled();
    }
    double SecondsMoving() {
        int frames = 0;
        // The condition counts a frame and then yields false through the comma operator, so
        // waiting goes on until the camera stops. The tests also call this just to wait for the
        // end of a move.
        RunUntil([&] { return !camera->IsMoving() || (++frames, false); });
        return frames * FrameSeconds;
    }

    Handle<TargetCamera> camera =
        Make(
            R"(<Camera component="TouchCameraController TargetCamera" size="8" m_vertPadding="0" position="0,0,-100"/>)")
            ->Require<TargetCamera>();
};

TEST_F(TargetCameraTest, OnlyAMoveWithATimeLimitTakesItsTime) {
    const struct {
        float distance;
        float limit;
        double seconds;
    } cases[] = {{10, -1, 0.05}, {100, -1, 0.1}, {100, 1, 0.5}, {2, 1, 0.1}, {400, 1, 1}};
    for (const auto& [distance, limit, seconds] : cases) {
        // The goal counts from where the last case ended, so the distance is right for each row.
        const float goal = Position().x + distance;
        camera->MoveToTarget({goal, 0, 0}, {.maxMoveTimeSeconds = limit});
        EXPECT_FALSE(PlayerHasControl());
        EXPECT_NEAR(SecondsMoving(), seconds, 0.02) << distance << " within " << limit;
        // The target lies at z = 0, but the camera keeps its own depth of -100.
        EXPECT_EQ(Position(), Vector3(goal, 0, -100));
        EXPECT_TRUE(PlayerHasControl());
    }
    // A move that names no distance still changes the zoom, here from 8 to 10.
    EXPECT_EQ(camera->GetCamera()->OrthographicSize(), 10);
}

TEST_F(TargetCameraTest, FocusMovesOnlyForAPointOutsideTheMiddle) {
    // The camera stands at z = -100, so a depth of 100 gives points on the plane z = 0.
    const auto pointAt = [&](float x, float y) { return camera->GetCamera()->ViewportToWorld({x, y, 100}); };
    camera->FocusInViewPort(pointAt(0.6f, 0.6f), Says("near"));
    // The point is already near enough to the middle, so the action runs at once, without a frame
    // passing.
    EXPECT_EQ(TakeHeard(), "near ");

    const Vector3 far = pointAt(0.95f, 0.5f);
    camera->FocusInViewPort(far, Says("far"));
    SecondsMoving();
    EXPECT_EQ(heard, "far ");
    // The camera moves just far enough to bring the point from 0.95 to 0.8 of the width, and
    // unlike a full move it leaves the zoom alone.
    EXPECT_THAT(camera->GetCamera()->WorldToViewport(far), IsAt(0.8, 0.5));
    EXPECT_EQ(camera->GetCamera()->OrthographicSize(), 8);
}

TEST_F(TargetCameraTest, TheLastOfSeveralMovesWinsAndMayStartAnother) {
    camera->MoveToTarget({100, 0, 0}, {.moveFinishAction = Says("first"), .maxMoveTimeSeconds = 1});
    RunFrames(3);
    // This replaces a move that is under way, and the next call replaces this one before a frame
    // has run. Neither of the two finish actions may be heard.
    camera->MoveToTarget({-100, 0, 0}, {.moveFinishAction = Says("second"), .maxMoveTimeSeconds = 1});
    camera->MoveToTarget({0, 5, 0}, {.moveFinishAction = [this] {
                             // The next move starts inside the finish action of the last one, so
                             // ending the old move must not wipe out the new one.
                             camera->MoveToTarget({7, 7, 0}, {.moveFinishAction = Says("chained")});
                         }});
    RunSeconds(1.5);
    EXPECT_EQ(heard, "chained ");
    EXPECT_THAT(Position(), IsAt(7, 7));
    EXPECT_TRUE(PlayerHasControl());
}

TEST_F(TargetCameraTest, AMoveThatIsCutShortStillEnds) {
    const std::function<void()> interruptions[] = {
        [] { StateManager::AddState("WindowManager", false); },
        [this] { camera->SetEnabled(false); },
    };
    for (const auto& interrupt : interruptions) {
        camera->MoveToTarget({Position().x + 100, 0, 0},
                             {.moveFinishAction = Says("finished"), .maxMoveTimeSeconds = 1});
        // Three frames are far less than the half second that 100 units take, so the move is
        // interrupted on its way.
        RunFrames(3);
        interrupt();
        RunFrames(2);
        EXPECT_EQ(TakeHeard(), "finished ");
        EXPECT_TRUE(PlayerHasControl() && !camera->IsMoving());
        StateManager::ClearAllStates();
    }

    // The last interruption left the camera disabled, so it is switched on again before the next
    // move.
    camera->SetEnabled(true);
    camera->MoveToTarget({}, {.moveFinishAction = Says("finished"), .maxMoveTimeSeconds = 1});
    camera->Owner()->Destroy();
    RunFrames(3);
    EXPECT_FALSE(EventSystemController::HardBlock());
}

TEST_F(TargetCameraTest, ACameraThatIsDestroyedWhileItWaitsToSnapLetsInputGo) {
    StateManager::AddState("WindowManager", false);
    camera->MoveToTarget({2, 0, 0});
    camera->Owner()->Destroy();
    // The wait behind a window ends before 0.6 seconds, so this covers the moment at which the
    // destroyed camera would have snapped.
    RunSeconds(0.6);
    EXPECT_FALSE(EventSystemController::HardBlock());
}

TEST_F(TargetCameraTest, APerspectiveCameraKeepsItsDistanceAndChangesItsFieldOfView) {
    const auto deep =
        Make(R"(<Camera component="TargetCamera" perspective="true" fieldOfView="60"/>)")->Require<TargetCamera>();
    deep->MoveToTarget({4, 10, 7}, {.targetDistance = 3, .targetFov = 30});
    RunSeconds(0.2);
    // The distance is taken off the target's height, 10 - 3 = 7, while x and z are those of the
    // target.
    EXPECT_EQ(deep->GetTransform()->Position(), Vector3(4, 7, 7));
    EXPECT_FLOAT_EQ(deep->GetCamera()->FieldOfView(), 30);
}

TEST_F(TargetCameraTest, APerspectiveCameraOverTheFloorLooksAtATargetFromTheNearestZoomAndTiltsOverIt) {
    const auto shop = Make(R"(<Camera component="TouchCameraController TargetCamera" perspective="true"
                                      fieldOfView="40" minZoom="6" maxZoom="20" m_vertPadding="0"
                                      position="0,8,-8" rotation="45,0,0"/>)")
                          ->Require<TargetCamera>();
    const Handle<Camera> eye = shop->GetCamera();
    const Vector3 counter(3, 0, 2);
    shop->MoveToTarget(counter, {.tilt = 35, .yRotation = 90, .maxMoveTimeSeconds = 0.5f});
    RunSeconds(0.7);
    EXPECT_THAT(eye->WorldToViewport(counter), IsAt(0.5, 0.5));
    // The z of a viewport point is its distance along the view, and for a centred point that is
    // the whole distance. It equals minZoom.
    EXPECT_NEAR(eye->WorldToViewport(counter).z, 6, 1e-3);
    EXPECT_NEAR(shop->GetTransform()->EulerAngles().y, 90, 0.01);

    // A tilt keeps the camera's height and what it looks at, and hands it back to the player; so does its undoing,
    // after a move at the tilt too.
    const float height = shop->GetTransform()->Position().y;
    const auto tiltsOver = [&](std::optional<float> tilt, Vector3 middle, float degrees) {
        // At a fixed height h the camera must stand h / tan(tilt) away from what it looks at: 0.58
        // h at 60 degrees and h at 45. A tilt therefore has to move the camera as well as turn it.
        shop->TiltCamera(tilt);
        RunSeconds(0.7);
        EXPECT_NEAR(shop->GetTransform()->EulerAngles().x, degrees, 0.01);
        EXPECT_THAT(eye->WorldToViewport(middle), IsAt(0.5, 0.5));
        EXPECT_NEAR(shop->GetTransform()->Position().y, height, 1e-4);
        EXPECT_TRUE(shop->Require<TouchCameraController>()->IsEnabled());
    };
    tiltsOver(60, counter, 60);
    const Vector3 shelf(-2, 0, 5);
    // Staying at the current height keeps the value of height, measured before this move, valid
    // for the last check.
    shop->MoveToTarget(shelf, {.tilt = 60, .stayAtCurrentYPos = true, .maxMoveTimeSeconds = 0.5f});
    RunSeconds(0.7);
    // Undoing the tilt leads back to the 45 degrees the camera was made with, not to the 35 of the
    // first move.
    tiltsOver(std::nullopt, shelf, 45);
}

TEST_F(TargetCameraTest, BehindAWindowItSnapsOrWaitsToBeSeen) {
    StateManager::AddState("WindowManager", false);
    // With no time to wait, the camera snaps to the target and the action runs within the call.
    camera->MoveToTarget({1, 0, 0}, {.moveFinishAction = Says("at once"), .waitUntilCanMoveSeconds = 0});
    EXPECT_EQ(TakeHeard(), "at once ");

    camera->MoveToTarget({2, 0, 0});
    RunSeconds(0.4);
    // By default the camera waits about half a second, still at the old place and with input
    // blocked, and then snaps.
    EXPECT_TRUE(EventSystemController::HardBlock());
    EXPECT_THAT(Position(), IsAt(1, 0));
    RunSeconds(0.2);
    // This kind of wait has no time limit and leaves input free. The move is made once the
    // window's state is gone.
    camera->MoveToTarget({3, 0, 0}, {.waitUntilCanMove = true});
    RunSeconds(1);
    EXPECT_FALSE(EventSystemController::HardBlock());
    EXPECT_THAT(Position(), IsAt(2, 0));

    StateManager::ClearAllStates();
    RunSeconds(0.2);
    EXPECT_THAT(Position(), IsAt(3, 0));
}

TEST_F(TargetCameraTest, ItFollowsATargetAndFindsItsWayBack) {
    const auto walker = Make(R"(<Object position="5,5"/>)")->GetTransform();
    camera->MoveToTargetAndAttach(walker, {.targetDistance = 4});
    RunSeconds(0.2);
    walker->SetPosition({9, 5, 0});
    // No frame runs between moving the walker and this check, so the attached camera follows at
    // once.
    EXPECT_THAT(Position(), IsAt(9, 5));
    EXPECT_FALSE(PlayerHasControl());

    camera->DetachFromTarget(false);
    // The way back leads to the place and zoom from before the camera was attached, here (0, 0)
    // and 8 instead of the distance 4.
    camera->BackToCameraController(false);
    SecondsMoving();
    EXPECT_THAT(Position(), IsAt(0, 0));
    EXPECT_EQ(camera->GetCamera()->OrthographicSize(), 8);
    EXPECT_TRUE(PlayerHasControl());
}

TEST_F(TargetCameraTest, ATiltIsUndoneAndKeepsPlaceAndZoom) {
    // The camera starts out tilted, so a reset that merely went to zero would be noticed.
    camera->GetTransform()->SetEulerAngles({20, 0, 0});
    camera->TiltCamera(65);
    SecondsMoving();
    EXPECT_NEAR(camera->GetTransform()->EulerAngles().x, 65, 0.01);
    camera->ResetTilt();
    SecondsMoving();
    EXPECT_NEAR(camera->GetTransform()->EulerAngles().x, 20, 0.01);
    EXPECT_THAT(Position(), IsAt(0, 0));
    EXPECT_EQ(camera->GetCamera()->OrthographicSize(), 8);
}

} // namespace
} // namespace Velmor
