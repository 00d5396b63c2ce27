/*
 * Turns each frame's touches, wheel and right-button drag into moves, zooms and turns of one
 * camera. Update refreshes the list of at most two followed fingers, and their number picks the
 * gesture: two pinch, one pans or pushes, none lets the camera coast; wheel and mouse turn follow
 * in the same frame. Gestures measure on the plane the camera moves over and end in MoveBy,
 * ZoomAbout or TurnAbout, which write the transform or the orthographic size. The switches for
 * blocking and object drags sit outside the instances, behind the static methods.
 */
#include "platform/world/TouchCameraController.h"

#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameTime.h"
#include "platform/world/FloorGrid.h"

namespace Velmor {
namespace {

// Per second: at 60 frames a second, about 77% of the gap to the wheel's goal is left after each
// frame.
constexpr float WheelRate = 16;
/// In pixels a second.
constexpr float RestSpeed = 10;
// As parts of the screen's shorter side: the margin in which a dragged object pushes, and its most in a second.
constexpr float PushMargin = 0.09f;
constexpr float PushSpeed = 0.9f;

struct Switches {
    // While this is set, Update ends whatever is under way and reads no touches, wheel or mouse.
    bool blocked = false;
    /// The frame in which an object was taken hold of.
    std::optional<int64_t> objectDragSince;
};

PerRun<Switches> s_state;

/// Two fingers that lie side by side and slide up or down together.
bool SlideSideBySide(const Touch& first, const Touch& second) {
    const Vector2 apart = second.position - first.position;
    const auto upright = [](Vector2 delta) { return std::abs(delta.y) > 2 * std::abs(delta.x); };
    // Fingers 200 px apart in x and 30 in y that move by (1, 8) and (-2, 6) pass each test. If one
    // rests, the product is 0 and the gesture stays a pinch.
    return std::abs(apart.x) > std::abs(apart.y) && first.delta.y * second.delta.y > 0 && upright(first.delta) &&
           upright(second.delta);
}

/// From -180 to 180, so that a camera tilted up reads below zero.
float SignedDegrees(float degrees) {
    // 350 becomes -10; 180 itself stays.
    return degrees > 180 ? degrees - 360 : degrees;
}

} // namespace

void TouchCameraController::Describe(Type<TouchCameraController>& type) {
    type.Base<Component>()
        .Field("minZoom", &TouchCameraController::m_minZoom)
        .Field("maxZoom", &TouchCameraController::m_maxZoom)
        .Field("bounds", &TouchCameraController::m_bounds)
        .Field("friction", &TouchCameraController::m_friction)
        .Field("wheelStep", &TouchCameraController::m_wheelStep)
        .Field("minTilt", &TouchCameraController::m_minTilt)
        .Field("maxTilt", &TouchCameraController::m_maxTilt)
        .Field("turnRate", &TouchCameraController::m_turnRate);
}

bool TouchCameraController::BlockInput() {
    return s_state->blocked;
}

void TouchCameraController::SetBlockInput(bool block) {
    s_state->blocked = block;
}

void TouchCameraController::BeginObjectDrag() {
    // The frame number, rather than a flag, lets Update tell a hold taken in this very frame from
    // one left by an earlier press.
    s_state->objectDragSince = FrameTime::Count();
}

void TouchCameraController::CancelObjectDrag() {
    s_state->objectDragSince.reset();
}

bool TouchCameraController::IsObjectDragged() {
    // Once no primary touch is left this is false, though the frame number stays stored until the
    // next press clears it.
    return s_state->objectDragSince && Input::Raw().Primary();
}

void TouchCameraController::SetZoomLimits(float min, float max) {
    // Nothing is clamped here; the next ZoomAbout applies the new limits. The least must not
    // exceed the greatest, as glm::clamp requires.
    m_minZoom = min;
    m_maxZoom = max;
}

void TouchCameraController::Stop() {
    m_momentum = {};
    m_wheelGoal.reset();
}

void TouchCameraController::OnWake() {
    m_camera = Require<Camera>();
}

// Update calls this in every blocked frame, so each step must bear repeating: SetPanning and
// EndPush raise their events only on a change.
void TouchCameraController::OnDisable() {
    Stop();
    m_fingers.clear();
    SetPanning(false);
    EndPush();
}

void TouchCameraController::Update() {
    const Pointers& pointers = Input::Raw();
    // A new press ends an older hold, but not one that was taken earlier in this same frame.
    if (pointers.WentDown() && s_state->objectDragSince != FrameTime::Count()) {
        CancelObjectDrag();
    }
    if (BlockInput()) {
        OnDisable();
        return;
    }
    if (!IsObjectDragged()) {
        EndPush();
    }
    // Must come before the gestures: it drops the ids that Find no longer knows, so the results of
    // Find can be dereferenced from here on.
    TrackFingers(pointers);
    if (m_fingers.size() == 2) {
        Pinch(*pointers.Find(m_fingers[0]), *pointers.Find(m_fingers[1]));
    } else if (m_fingers.size() == 1) {
        Pan(*pointers.Find(m_fingers[0]));
    } else {
        SetPanning(false);
        Coast();
    }
    TakeWheel(pointers);
    TakeMouseTurn(pointers);
    // A touch in its last frame has still taken part above. It leaves only now, so the next frame
    // goes on with the other finger or coasts.
    std::erase_if(m_fingers, [&](int id) { return pointers.Find(id)->ended; });
}

void TouchCameraController::TrackFingers(const Pointers& pointers) {
    std::erase_if(m_fingers, [&](int id) { return !pointers.Find(id); });
    for (const Touch& touch : pointers.Touches()) {
        // Only a touch that has just begun is taken, so a third finger stays ignored even after
        // one of the two lifts.
        if (touch.began && m_fingers.size() < 2 && !Input::IsPointerOverUi(touch.id)) {
            m_fingers.push_back(touch.id);
            // A finger laid on the scene catches a sliding or zooming camera.
            Stop();
        }
    }
}

void TouchCameraController::Pan(const Touch& touch) {
    if (IsObjectDragged()) {
        // Letting go of the object must not throw the camera.
        m_momentum = {};
        SetPanning(false);
        PushAtEdge(touch);
    } else if (m_panning || glm::distance(touch.position, touch.start) >= Input::DragThreshold()) {
        // Once m_panning is set the threshold no longer counts, so a finger that comes back near
        // its start keeps panning.
        SetPanning(true);
        // Both points are cast through the camera as it stands now. If the finger slid from x = 3
        // to x = 5, the camera moves by -2, which brings the grabbed point back under it. If
        // either point misses the floor, this frame moves nothing.
        const std::optional<Vector2> before = OnPlane(touch.position - touch.delta);
        const std::optional<Vector2> after = OnPlane(touch.position);
        if (before && after) {
            m_momentum.Follow(*before - *after, FrameTime::Delta());
            MoveBy(*before - *after);
        }
    }
}

void TouchCameraController::PushAtEdge(const Touch& touch) {
    const Vector2 screen = World::ScreenSize();
    const float side = std::min(screen.x, screen.y);
    const Vector2 margin(side * PushMargin);
    // How far the finger is inside the margin, negative at the left and lower edges. With a
    // shorter side of 1000 px the margin is 90, so a finger 30 px from the right edge has a depth
    // of 60 and pushes at 60 / 90 * 900 = 600 px a second.
    const Vector2 depth = touch.position - glm::clamp(touch.position, margin, screen - margin);
    // The threshold keeps an object that is picked up near the edge and held still from pushing.
    if (depth == Vector2() || glm::distance(touch.position, touch.start) < Input::DragThreshold()) {
        return;
    }
    MoveBy(ScreenToPlane(glm::clamp(depth / margin, -1.0f, 1.0f) * side * PushSpeed * FrameTime::Delta()));
    m_pushed = true;
    // Raised even when the bounds let the camera go no further.
    OnObjectDragMovedCamera->Raise();
}

void TouchCameraController::EndPush() {
    // The exchange gives one event for each push, however many frames call this.
    if (std::exchange(m_pushed, false) && !World::IsEnding()) {
        OnObjectDragMoveEnded->Raise();
    }
}

void TouchCameraController::Pinch(const Touch& first, const Touch& second) {
    // The flag outlasts the pinch when one finger lifts, so the other pans on without a new
    // threshold.
    SetPanning(true);
    m_momentum = {};
    if (!m_camera->IsOrthographic() && SlideSideBySide(first, second)) {
        if (const std::optional<Vector3> pivot = OnFloor(World::ScreenSize() / 2.0f)) {
            // Both fingers 20 px up at a rate of 0.25 give -5 degrees, which tips the camera
            // toward level.
            TurnAbout(*pivot, 0, -(first.delta.y + second.delta.y) / 2 * m_turnRate);
        }
        return;
    }
    const Vector2 middle = (first.position + second.position) / 2.0f;
    const std::optional<Vector2> before = OnPlane(middle - (first.delta + second.delta) / 2.0f);
    const std::optional<Vector2> after = OnPlane(middle);
    if (before && after) {
        MoveBy(*before - *after);
    }
    const float apart = glm::distance(first.position, second.position);
    const float wasApart = glm::distance(first.position - first.delta, second.position - second.delta);
    // Keeps fingers that nearly coincide from dividing by zero or giving a meaningless angle.
    if (apart > 1 && wasApart > 1) {
        // Fingers that spread from 200 to 250 px bring a zoom of 10 to 8.
        ZoomAbout(middle, Zoom() * wasApart / apart);
        Turn(first, second);
    }
}

/// The floor turns with the fingers, about the point between them.
void TouchCameraController::Turn(const Touch& first, const Touch& second) {
    if (m_camera->IsOrthographic()) {
        return;
    }
    const Vector2 now = second.position - first.position;
    const Vector2 was = (second.position - second.delta) - (first.position - first.delta);
    // The signed angle from the old line between the fingers to the new one, from cross and dot
    // product, so it needs no unwrapping at 180. From (100, 0) to (100, 10) it is about 5.7
    // degrees.
    const float degrees = glm::degrees(std::atan2(was.x * now.y - was.y * now.x, glm::dot(was, now)));
    if (const std::optional<Vector3> pivot = OnFloor((first.position + second.position) / 2.0f);
        pivot && degrees != 0) {
        TurnAbout(*pivot, degrees, 0);
    }
}

void TouchCameraController::TakeWheel(const Pointers& pointers) {
    const float size = Zoom();
    if (pointers.Wheel() != 0 && !Input::UiAt(pointers.WheelPosition())) {
        // Notches build on the goal still pending, not on the size reached so far: two quick ones
        // from 10 at a step of 1.15 aim for about 7.56.
        const float goal = m_wheelGoal.value_or(size) * std::pow(m_wheelStep, -pointers.Wheel());
        m_wheelGoal = glm::clamp(goal, m_minZoom, m_maxZoom);
        m_wheelPoint = pointers.WheelPosition();
    }
    if (!m_wheelGoal) {
        return;
    }
    // The exponential makes the easing take the same time at any frame rate. From 10 toward 8, a
    // frame of 1/60 s leaves about 1.53 of the gap of 2.
    const float left = (size - *m_wheelGoal) * std::exp(-WheelRate * FrameTime::Delta());
    // The gap alone would never quite reach zero, so the last 1/2000 of the size is jumped.
    const bool arrives = std::abs(left) < size / 2000;
    ZoomAbout(m_wheelPoint, *m_wheelGoal + (arrives ? 0 : left));
    if (arrives) {
        m_wheelGoal.reset();
    }
}

void TouchCameraController::TakeMouseTurn(const Pointers& pointers) {
    const Vector2 drag = pointers.TurnDrag();
    if (drag == Vector2() || m_camera->IsOrthographic() || Input::UiAt(pointers.TurnPosition())) {
        return;
    }
    if (const std::optional<Vector3> pivot = OnFloor(World::ScreenSize() / 2.0f)) {
        Stop();
        TurnAbout(*pivot, drag.x * m_turnRate, -drag.y * m_turnRate);
    }
}

void TouchCameraController::Coast() {
    if (m_momentum.velocity != Vector2()) {
        // The rest speed is converted from pixels, so a slide ends at the same speed on the screen
        // at every zoom.
        MoveBy(m_momentum.Coast(FrameTime::Delta(), m_friction, RestSpeed * UnitsPerPixel()));
    }
}

void TouchCameraController::SetPanning(bool panning) {
    if (std::exchange(m_panning, panning) != panning) {
        (panning ? OnPanBegan : OnPanEnded).Raise();
    }
}

/// What is under that point stays under it.
void TouchCameraController::ZoomAbout(Vector2 screenPoint, float zoom) {
    zoom = glm::clamp(zoom, m_minZoom, m_maxZoom);
    if (m_camera->IsOrthographic()) {
        const Vector3 before = m_camera->ScreenToWorld({screenPoint, 0});
        m_camera->SetOrthographicSize(zoom);
        // The new size has shifted the world under the point; moving by the difference undoes
        // that, as far as the bounds allow.
        MoveBy(before - m_camera->ScreenToWorld({screenPoint, 0}));
    } else if (const std::optional<Vector3> pivot = OnFloor(screenPoint)) {
        // Scaled about a point on the floor, the camera sees the floor as before, only nearer.
        const Vector3 position = GetTransform()->Position();
        // From a zoom of 10 to 8 the factor is 0.8, so a height of 6 becomes 4.8. The direction of
        // view is unchanged.
        GetTransform()->SetPosition(*pivot + (position - *pivot) * (zoom / std::max(Zoom(), 1e-3f)));
    }
}

void TouchCameraController::MoveBy(Vector2 offset) {
    const Vector2 from = ViewMiddle();
    Vector2 to = from + offset;
    if (m_bounds) {
        // A camera that something else has put outside may come back, but is not snapped back.
        to = glm::clamp(to, glm::min(m_bounds->Min(), from), glm::max(m_bounds->Max(), from));
    }
    const Vector2 shift = to - from;
    const Vector3 position = GetTransform()->Position();
    // For a perspective camera the offset's y is the world's z, and the height stays.
    GetTransform()->SetPosition(m_camera->IsOrthographic() ? position + Vector3(shift, 0)
                                                           : position + Vector3(shift.x, 0, shift.y));
}

void TouchCameraController::TurnAbout(Vector3 pivot, float yawDegrees, float tiltDegrees) {
    Transform& transform = *GetTransform();
    const Vector3 euler = transform.EulerAngles();
    const float tilt = SignedDegrees(euler.x);
    // The limits widen to take in the present tilt: at 10 with a least of 20, the camera stays at
    // 10 until it is tilted further down.
    const float newTilt = glm::clamp(tilt + tiltDegrees, std::min(m_minTilt, tilt), std::max(m_maxTilt, tilt));
    const Quaternion yaw = glm::angleAxis(glm::radians(yawDegrees), Vector3(0, 1, 0));
    const Vector3 right = yaw * transform.Right();
    // The position swings by the same yaw and by the tilt actually granted, so its distance to the
    // pivot is kept and it does not drift on once a limit holds the angle. Yaw comes first because
    // the tilt axis is the right axis after the yaw.
    const Vector3 offset = glm::angleAxis(glm::radians(newTilt - tilt), right) * (yaw * (transform.Position() - pivot));
    transform.SetPosition(pivot + offset);
    transform.SetEulerAngles({newTilt, FloorGrid::NormalizedYaw(euler.y + yawDegrees), euler.z});
}

float TouchCameraController::Zoom() const {
    if (m_camera->IsOrthographic()) {
        return m_camera->OrthographicSize();
    }
    const std::optional<Vector3> middle = OnFloor(World::ScreenSize() / 2.0f);
    // With no floor in the middle of the view, the greatest zoom stands in.
    return middle ? glm::distance(*middle, GetTransform()->Position()) : m_maxZoom;
}

float TouchCameraController::UnitsPerPixel() const {
    // The height of the view in world units, for perspective at the distance of Zoom(). An
    // orthographic size of 5 on a screen 1000 px high gives 0.01 units a pixel.
    const float height = m_camera->IsOrthographic() ? 2 * m_camera->OrthographicSize()
                                                    : 2 * Zoom() * std::tan(glm::radians(m_camera->FieldOfView()) / 2);
    return height / std::max(World::ScreenSize().y, 1.0f);
}

std::optional<Vector2> TouchCameraController::OnPlane(Vector2 screenPoint) const {
    if (m_camera->IsOrthographic()) {
        return Vector2(m_camera->ScreenToWorld({screenPoint, 0}));
    }
    const std::optional<Vector3> point = OnFloor(screenPoint);
    return point ? std::optional(Vector2(point->x, point->z)) : std::nullopt;
}

std::optional<Vector3> TouchCameraController::OnFloor(Vector2 screenPoint) const {
    const Ray ray = m_camera->ScreenRay(screenPoint);
    const std::optional<float> distance = Plane().Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

Vector2 TouchCameraController::ViewMiddle() const {
    const Vector3 position = GetTransform()->Position();
    // Without a floor point there, the camera's own position dropped onto the plane serves
    // instead.
    return OnPlane(World::ScreenSize() / 2.0f)
        .value_or(m_camera->IsOrthographic() ? Vector2(position) : Vector2(position.x, position.z));
}

Vector2 TouchCameraController::ScreenToPlane(Vector2 pixels) const {
    pixels *= UnitsPerPixel();
    if (m_camera->IsOrthographic()) {
        return pixels;
    }
    const Transform& transform = *GetTransform();
    const auto level = [](Vector3 direction) { return Vector2(direction.x, direction.z); };
    const Vector2 right = level(transform.Right());
    // Looking straight down, only Up has a level part; looking level, only Forward has. The sum
    // points ahead in both cases and between them.
    const Vector2 ahead = level(transform.Forward() + transform.Up());
    const auto unit = [](Vector2 direction) {
        // Normalizing a vector of zero length would give NaN, which would spread into the camera's
        // position.
        return glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vector2();
    };
    return unit(right) * pixels.x + unit(ahead) * pixels.y;
}

} // namespace Velmor
