/*
 * Moves the camera to a goal pose, gradually while the player can see it and in one jump behind a
 * window. TargetPose and PositionToSee turn a request into the goal, and a routine on the input
 * gate carries it out: MoveCameraToPosition blends, WaitToMoveCamera waits and jumps.
 * m_runningMove marks the single blend in progress, which a new one must end through
 * EndRunningMove before it takes its place. m_saved holds the pose to return to, m_currentTarget
 * the goal last asked for. OnWake must have found the camera before a move is asked for.
 */
#include "client/ui/camera/TargetCamera.h"

#include "client/frame/ObjectFlagManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/hud/HudClearance.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"
#include "platform/math/Interpolation.h"
#include "platform/math/Rotations.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

/// The least that a move with a time limit takes, and the most that one without does.
constexpr float BriefMoveSeconds = 0.1f;
constexpr float CoveredReturnSeconds = 0.5f;
constexpr float KeepZoom = -1;
/// How far the camera goes at most to bring something out from under the interface, as a share of the screen.
constexpr float ClearingReach = 0.4f;

/// Beyond the rounding that positions and angles pick up on their way through a transform.
bool Differ(Vector3 a, Vector3 b) {
    return glm::distance(a, b) > 1e-3f;
}

void StartOnInputGate(Routine routine) {
    EventSystemController::Instance()->StartRoutine(std::move(routine));
}

} // namespace

void CameraCurves::Describe(Type<CameraCurves>& type) {
    type.Field("m_moveCurve", &CameraCurves::m_moveCurve)
        .Field("m_orthoCurve", &CameraCurves::m_orthoCurve)
        .Field("m_eulerCurve", &CameraCurves::m_eulerCurve);
}

void TargetCamera::Describe(Type<TargetCamera>& type) {
    type.Base<Component>()
        .Field("m_defaultSpeed", &TargetCamera::m_defaultSpeed)
        .Field("m_fasterDefaultSpeed", &TargetCamera::m_fasterDefaultSpeed)
        .Field("m_tiltSpeed", &TargetCamera::m_tiltSpeed)
        .Field("m_vertPadding", &TargetCamera::m_vertPadding)
        .Field("m_targetOrtho", &TargetCamera::m_targetOrtho)
        .Field("m_moveCurve", &TargetCamera::m_moveCurve)
        .Field("m_maxViewPortDistFromMiddleOfScreen", &TargetCamera::m_maxViewPortDistFromMiddleOfScreen)
        .OptionalField("m_camera", &TargetCamera::m_camera)
        .OptionalField("m_cameraController", &TargetCamera::m_cameraController);
}

void TargetCamera::MoveToTarget(Vector3 pos, CameraMoveOptions options) {
    const CameraPose start = CurrentPose();
    m_currentSpeed = options.speed.value_or(options.useFasterSpeed ? m_fasterDefaultSpeed : m_defaultSpeed);
    if (options.saveCurrentValues) {
        m_saved = start;
    }
    m_currentTarget = TargetPose(pos, options);

    if (IsTargetCameraVisible() || options.waitUntilCanMove) {
        SetCameraFlag(false);
        StartMove({.start = start,
                   .target = m_currentTarget,
                   .finishAction = std::move(options.moveFinishAction),
                   .enableControllerAfterMove = options.enableControllerAfterMove,
                   .delaySeconds = options.startDelaySeconds,
                   .maxMoveTimeSeconds = options.maxMoveTimeSeconds});
    } else {
        // Nobody sees the camera here, so there is no blend. Of the timing options only
        // waitUntilCanMoveSeconds counts on this path; the start delay and the time limit are not
        // used.
        StartOnInputGate(WaitToMoveCamera(this, m_currentTarget, std::move(options.moveFinishAction),
                                          options.waitUntilCanMoveSeconds));
    }
}

void TargetCamera::FocusInViewPort(Vector3 positionToFocus, std::function<void()> moveFinishAction,
                                   std::optional<float> maxViewPortDistFromMiddleOfScreen) {
    const Vector2 middle(0.5f);
    const float tolerance = maxViewPortDistFromMiddleOfScreen.value_or(m_maxViewPortDistFromMiddleOfScreen);
    const Vector2 seenAt(m_camera->WorldToViewport(positionToFocus));
    if (glm::distance(seenAt, middle) > tolerance) {
        // Each axis is clamped on its own. With a tolerance of 0.3, a point seen at (0.9, 0.5) is
        // 0.4 from the middle, so it is wanted at (0.8, 0.5), and the camera moves by the distance
        // between the two in the world.
        const Vector2 wantedAt = glm::clamp(seenAt, middle - tolerance, middle + tolerance);
        const Vector3 shift = positionToFocus - m_camera->ViewportToWorld({wantedAt, 0});
        MoveToTarget(GetTransform()->Position() + shift,
                     {.targetDistance = KeepZoom, .moveFinishAction = std::move(moveFinishAction)});
    } else if (moveFinishAction) {
        moveFinishAction();
    }
}

void TargetCamera::FocusClearOfHud(Vector3 positionToFocus, const Rect& shown,
                                   std::optional<float> maxViewPortDistFromMiddleOfScreen) {
    const Vector2 middle(0.5f);
    const Vector2 screen = World::ScreenSize();
    const float tolerance = maxViewPortDistFromMiddleOfScreen.value_or(m_maxViewPortDistFromMiddleOfScreen);
    const Vector2 seenAt(m_camera->WorldToViewport(positionToFocus));
    Vector2 shift(0);
    if (glm::distance(seenAt, middle) > tolerance) {
        shift = (glm::clamp(seenAt, middle - tolerance, middle + tolerance) - seenAt) * screen;
    }
    if (!shown.IsEmpty()) {
        // The rectangle is tested where the first shift will put it, so that both add up to one
        // move. On a 1920 by 1080 screen the limit for the second is 432.
        shift += HudClearance::ShiftIntoClear(shown.Moved(shift), std::min(screen.x, screen.y) * ClearingReach);
    }
    if (shift != Vector2(0)) {
        MoveToTarget(GetTransform()->Position() - HudClearance::WorldShiftOf(shift, positionToFocus, *m_camera),
                     {.targetDistance = KeepZoom});
    }
}

void TargetCamera::MoveToTargetAndAttach(Handle<Transform> target, CameraMoveOptions options) {
    options.enableControllerAfterMove = false;
    StartRoutine(MoveAndAttach(std::move(target), std::move(options)));
}

void TargetCamera::DetachFromTarget(bool enableController) {
    GetTransform()->SetParent(nullptr);
    SetCameraFlag(enableController);
}

void TargetCamera::BackToCameraController(bool stayAtCurrentPos, float startDelaySeconds, float maxMoveTimeSeconds) {
    if (stayAtCurrentPos) {
        SetCameraFlag(true);
        return;
    }
    m_currentTarget = m_saved;
    if (IsTargetCameraVisible()) {
        // Start and target are swapped and the curves run backwards, so the return retraces the
        // easing of the way out. After a quarter of the time ShowProgress evaluates the curves at
        // 0.75, and at the end at 0, which is m_saved.
        StartMove({.start = m_saved,
                   .target = CurrentPose(),
                   .delaySeconds = startDelaySeconds,
                   .inverseCurves = true,
                   .maxMoveTimeSeconds = maxMoveTimeSeconds});
    } else {
        const auto handBack = [self = Handle<TargetCamera>(this)] { self->SetCameraFlag(true); };
        StartOnInputGate(WaitToMoveCamera(this, m_saved, handBack, CoveredReturnSeconds));
    }
}

void TargetCamera::TiltCamera(std::optional<float> tilt, bool waitUntilCanMove) {
    // A camera over the floor tilts about what is in the middle of its view, as the player's fingers tilt it, so that a
    // tilt undone after a move still shows what the move brought there.
    const Ray middle = m_camera->ViewportRay({0.5f, 0.5f});
    // An orthographic camera, or a view that misses the floor, gives no point. The camera's own
    // position is then the target, which TargetPose leaves as it is, so the camera turns on the
    // spot.
    const std::optional<float> floor = m_camera->IsOrthographic() ? std::nullopt : Plane().Raycast(middle);
    MoveToTarget(floor ? middle.PointAt(*floor) : GetTransform()->Position(),
                 {.targetDistance = m_camera->IsOrthographic() ? KeepZoom : 0,
                  .speed = m_tiltSpeed,
                  .saveCurrentValues = tilt.has_value(),
                  .waitUntilCanMove = waitUntilCanMove,
                  .tilt = tilt,
                  .stayAtCurrentYPos = true});
}

void TargetCamera::MoveCameraImmediate(const CameraPose& pose) {
    if (m_camera->IsOrthographic()) {
        m_camera->SetOrthographicSize(pose.ortho);
    } else {
        m_camera->SetFieldOfView(pose.fov);
    }
    GetTransform()->SetPosition(pose.position);
    GetTransform()->SetEulerAngles(pose.euler);
}

void TargetCamera::SetCameraFlag(bool enabled) {
    if (m_cameraController) {
        ObjectFlagManager::SetEnabled(m_cameraController, enabled, this);
    }
}

Vector3 TargetCamera::GetWorldPosAtViewportPoint(float vx, float vy) const {
    const Ray ray = m_camera->ViewportRay({vx, vy});
    // A ray that never meets the plane counts as distance 0, which yields its starting point.
    return ray.PointAt(Plane().Raycast(ray).value_or(0));
}

bool TargetCamera::IsTargetCameraVisible() const {
    if (!m_camera->Owner()->IsActiveInHierarchy()) {
        return false;
    }
    // A delayed window outweighs the other two tests: the view counts as visible even if the
    // window state is already set.
    return WindowManager::IsDelayingWindow() ||
           (!WindowManager::IsLoadingWindow() && !StateManager::HasState("WindowManager"));
}

void TargetCamera::OnWake() {
    m_camera = m_camera ? m_camera : Require<Camera>();
    m_cameraController = m_cameraController ? m_cameraController : Find<TouchCameraController>();
    // Read after m_camera is set, because CurrentPose asks it for the zoom. It gives
    // BackToCameraController a pose to return to before any move has saved one.
    m_saved = CurrentPose();
    m_currentSpeed = m_defaultSpeed;
}

void TargetCamera::OnStart() {
    if (!m_camera->IsOrthographic()) {
        m_orgFov = m_camera->FieldOfView();
    }
}

// A move cut short here lands on the goal last asked for. EndMove clears m_runningMove, so the
// routine on the gate stops at its next check, and it still runs the finish action if the
// component exists by then.
void TargetCamera::OnDisable() {
    if (IsMoving()) {
        MoveCameraImmediate(m_currentTarget);
        EndMove(true);
    }
}

CameraPose TargetCamera::CurrentPose() const {
    return {GetTransform()->Position(), m_camera->OrthographicSize(), GetTransform()->EulerAngles(),
            m_camera->FieldOfView()};
}

CameraPose TargetCamera::TargetPose(Vector3 pos, const CameraMoveOptions& options) {
    CameraPose pose = CurrentPose();
    // For an orthographic camera, no distance means m_targetOrtho (10 by default), 6 means size 6,
    // and -1 leaves the current size.
    if (!options.targetDistance || !m_camera->IsOrthographic()) {
        pose.ortho = m_targetOrtho;
    } else if (*options.targetDistance >= 0) {
        pose.ortho = *options.targetDistance;
    }
    if (m_orgTilt == 0) {
        m_orgTilt = pose.euler.x;
    }
    // A move that names no tilt goes back to the first one recorded, so an ordinary move also
    // undoes an earlier tilt. If the first was 50 and the camera now stands at 30, it ends at 50.
    pose.euler.x = options.tilt.value_or(m_orgTilt);
    pose.euler.y = options.yRotation.value_or(pose.euler.y);
    pose.fov = options.targetFov.value_or(pose.fov);

    const bool tooFar =
        options.minMoveDist && glm::distance(Vector2(pos), Vector2(pose.position)) > *options.minMoveDist;
    if (Differ(pos, pose.position) && !tooFar) {
        pose.position = PositionToSee(pos, pose.euler, options);
    }
    return pose;
}

Vector3 TargetCamera::PositionToSee(Vector3 pos, Vector3 euler, const CameraMoveOptions& options) {
    Transform& transform = *GetTransform();
    const Vector3 current = transform.Position();
    if (options.stayAtCurrentYPos) {
        const Quaternion rotation = transform.LocalRotation();
        // Turned only to measure: the view needs its new angles for the floor point in its middle
        // to be right. The old rotation is put back below, so that the blend can start from it.
        transform.SetEulerAngles(euler);
        // Keeps the offset between the camera and that floor point. With the camera at (0, 10, 0)
        // and the middle of its view at (0, 0, 10), a pos of (3, 0, 20) gives (3, 10, 10).
        const Vector3 place = pos + current - GetWorldPosAtViewportPoint(0.5f, 0.5f);
        transform.SetLocalRotation(rotation);
        return {place.x, current.y, place.z};
    }
    if (m_cameraController) {
        // Steps back from the point along the new line of sight by the controller's MinZoom. An
        // orthographic camera takes only x and y from this and keeps its own z.
        pos -= FromEulerAngles(euler) * Vector3(0, 0, m_cameraController->MinZoom());
    }
    if (m_camera->IsOrthographic()) {
        return {pos.x, pos.y + m_vertPadding, current.z};
    }
    return {pos.x, pos.y + (options.targetDistance ? -*options.targetDistance : m_vertPadding), pos.z};
}

// The first part that differs sets the time, in the order position, angles, size; a change of the
// field of view alone gets 0.1 s. At speed 200, a distance of 50 needs 0.25 s, which a limit of
// 0.2 cuts to 0.2 and no limit to 0.1. A distance of 10 needs 0.05 s, which a limit of 0.2 raises
// to 0.1.
float TargetCamera::DurationOf(const Move& move) const {
    const CameraPose& from = move.start;
    const CameraPose& to = move.target;
    float seconds = BriefMoveSeconds;
    if (Differ(from.position, to.position)) {
        seconds = glm::distance(from.position, to.position) / m_currentSpeed;
    } else if (Differ(from.euler, to.euler)) {
        seconds = glm::distance(from.euler, to.euler) / m_currentSpeed;
    } else if (from.ortho != to.ortho) {
        seconds = std::abs(from.ortho - to.ortho) / m_currentSpeed;
    }
    if (move.maxMoveTimeSeconds > 0) {
        return seconds < BriefMoveSeconds ? BriefMoveSeconds : std::min(seconds, move.maxMoveTimeSeconds);
    }
    return std::min(seconds, BriefMoveSeconds);
}

void TargetCamera::StartMove(Move move) {
    // The move is shared, so that EndRunningMove can drop its finish action and the routine can
    // tell by identity whether it is still the running one.
    StartOnInputGate(MoveCameraToPosition(this, MakeRef<Move>(std::move(move))));
}

void TargetCamera::ShowProgress(const Move& move, float t) {
    const CameraPose& from = move.start;
    const CameraPose& to = move.target;
    t = move.inverseCurves ? 1 - t : t;
    const float travelled = m_moveCurve.m_moveCurve.Evaluate(t);
    if (m_camera->IsOrthographic()) {
        m_camera->SetOrthographicSize(Lerp(from.ortho, to.ortho, m_moveCurve.m_orthoCurve.Evaluate(t)));
    } else {
        m_camera->SetFieldOfView(Lerp(from.fov, to.fov, travelled));
    }
    if (Differ(from.euler, to.euler)) {
        GetTransform()->SetRotation(
            Slerp(FromEulerAngles(from.euler), FromEulerAngles(to.euler), m_moveCurve.m_eulerCurve.Evaluate(t)));
    }
    GetTransform()->SetPosition(Lerp(from.position, to.position, travelled));
}

// Clearing m_runningMove is what lets a routine waiting in EndRunningMove go on. Without
// enableController, the vote on the controller stays as it was.
void TargetCamera::EndMove(bool enableController) {
    m_runningMove = nullptr;
    m_waitToCancel = false;
    if (enableController) {
        SetCameraFlag(true);
    }
    EventSystemController::SetHardBlock(false, this);
}

Routine TargetCamera::MoveCameraToPosition(Handle<TargetCamera> self, Ref<Move> move) {
    co_await EndRunningMove(self);
    if (move->delaySeconds > 0) {
        co_await Seconds(move->delaySeconds);
    }
    // Another move may have begun during any of these waits.
    while (self && (self->IsMoving() || !self->IsTargetCameraVisible())) {
        co_await Until([&] { return !self || self->IsTargetCameraVisible(); });
        co_await EndRunningMove(self);
    }
    if (!self) {
        co_return;
    }

    EventSystemController::SetHardBlock(true, self);
    self->m_runningMove = move;
    const auto isRunning = [&] { return self && self->m_runningMove == move; };
    const float duration = self->DurationOf(*move);
    for (float timer = 0; timer < duration && isRunning() && !self->m_waitToCancel;) {
        // The time is added first, so a move that runs its full time shows its end or beyond in
        // the last step. With 0.1 s and frames of 0.04 s, progress is 0.4, 0.8 and 1.2.
        timer += FrameTime::Delta();
        self->ShowProgress(*move, timer / duration);
        if (!self->IsTargetCameraVisible()) {
            break;
        }
        co_await NextFrame();
    }

    // The move is over before its finish action runs, so that this may start the next.
    if (isRunning()) {
        self->EndMove(move->enableControllerAfterMove);
    }
    if (self && move->finishAction) {
        move->finishAction();
    }
}

Routine TargetCamera::EndRunningMove(Handle<TargetCamera> self) {
    if (!self || !self->IsMoving()) {
        co_return;
    }
    const Ref<Move> running = self->m_runningMove;
    running->finishAction = nullptr;
    // Only a request: the move's own routine sees it when it next resumes and calls EndMove, which
    // resets the flag.
    self->m_waitToCancel = true;
    co_await Until([&] { return !self || self->m_runningMove != running; });
    if (self) {
        self->SetCameraFlag(true);
    }
}

Routine TargetCamera::WaitToMoveCamera(Handle<TargetCamera> self, CameraPose target, std::function<void()> finishAction,
                                       float waitSeconds) {
    if (waitSeconds > 0) {
        EventSystemController::SetHardBlock(true, self);
        co_await Seconds(waitSeconds);
        // A move that began during the wait holds the block under the same owner, so lifting it
        // here would release the player's input in mid-move.
        EventSystemController::SetHardBlock(self && self->IsMoving(), self);
    }
    if (self) {
        self->MoveCameraImmediate(target);
        if (finishAction) {
            finishAction();
        }
    }
}

Routine TargetCamera::MoveAndAttach(Handle<Transform> target, CameraMoveOptions options) {
    MoveToTarget(target->Position(), std::move(options));
    do {
        // At least one frame passes before the first test, which gives the routine on the gate
        // time to begin the move.
        co_await NextFrame();
    } while (IsMoving());
    if (target) {
        GetTransform()->SetParent(target);
    }
    // A target that is gone leaves nothing to follow, so the player gets the controller back.
    SetCameraFlag(!target);
}

} // namespace Velmor
