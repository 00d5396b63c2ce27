#include "platform/world/TouchCameraController.h"

#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {
namespace {

constexpr float WheelRate = 16;
/// In pixels a second.
constexpr float RestSpeed = 10;
// As parts of the screen's shorter side: the margin in which a dragged object pushes, and its most in a second.
constexpr float PushMargin = 0.09f;
constexpr float PushSpeed = 0.9f;
/// How long a dragged object must rest in the margin before it pushes, so that one taken up there or carried past it
/// is dropped where it was let go.
constexpr float PushDelay = 0.5f;

struct Switches {
    bool blocked = false;
    /// The frame in which an object was taken hold of.
    std::optional<int64_t> objectDragSince;
};

PerRun<Switches> s_state;

} // namespace

void TouchCameraController::Describe(Type<TouchCameraController>& type) {
    type.Base<Component>()
        .Field("minZoom", &TouchCameraController::m_minZoom)
        .Field("maxZoom", &TouchCameraController::m_maxZoom)
        .Field("bounds", &TouchCameraController::m_bounds)
        .Field("friction", &TouchCameraController::m_friction)
        .Field("wheelStep", &TouchCameraController::m_wheelStep);
}

bool TouchCameraController::BlockInput() {
    return s_state->blocked;
}

void TouchCameraController::SetBlockInput(bool block) {
    s_state->blocked = block;
}

void TouchCameraController::BeginObjectDrag() {
    s_state->objectDragSince = FrameTime::Count();
}

void TouchCameraController::CancelObjectDrag() {
    s_state->objectDragSince.reset();
}

bool TouchCameraController::IsObjectDragged() {
    return s_state->objectDragSince && Input::Raw().Primary();
}

void TouchCameraController::SetZoomLimits(float min, float max) {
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

void TouchCameraController::OnDisable() {
    Stop();
    m_fingers.clear();
    SetPanning(false);
    EndPush();
}

void TouchCameraController::Update() {
    const Pointers& pointers = Input::Raw();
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
    std::erase_if(m_fingers, [&](int id) { return pointers.Find(id)->ended; });
}

void TouchCameraController::TrackFingers(const Pointers& pointers) {
    std::erase_if(m_fingers, [&](int id) { return !pointers.Find(id); });
    for (const Touch& touch : pointers.Touches()) {
        if (touch.began && m_fingers.size() < 2 && !Input::IsPointerOverUi(touch.id)) {
            m_fingers.push_back(touch.id);
            Stop();
        }
    }
}

void TouchCameraController::Pan(const Touch& touch) {
    if (IsObjectDragged()) {
        m_momentum = {};
        SetPanning(false);
        PushAtEdge(touch);
    } else if (m_panning || glm::distance(touch.position, touch.start) >= Input::DragThreshold()) {
        SetPanning(true);
        const Vector2 offset = -touch.delta * UnitsPerPixel();
        m_momentum.Follow(offset, FrameTime::Delta());
        MoveBy(offset);
    }
}

void TouchCameraController::PushAtEdge(const Touch& touch) {
    const Vector2 screen = World::ScreenSize();
    const float side = std::min(screen.x, screen.y);
    const Vector2 margin(side * PushMargin);
    const Vector2 depth = touch.position - glm::clamp(touch.position, margin, screen - margin);
    // A pointer that has left the window is not resting at its edge.
    const bool outside = touch.position != glm::clamp(touch.position, Vector2(), screen);
    if (depth == Vector2() || outside) {
        m_edgeSince.reset();
        return;
    }
    if (!m_edgeSince) {
        m_edgeSince = FrameTime::Now();
    }
    if (FrameTime::Now() - *m_edgeSince < PushDelay) {
        return;
    }
    MoveBy(glm::clamp(depth / margin, -1.0f, 1.0f) * side * PushSpeed * FrameTime::Delta() * UnitsPerPixel());
    m_pushed = true;
    OnObjectDragMovedCamera->Raise();
}

void TouchCameraController::EndPush() {
    m_edgeSince.reset();
    if (std::exchange(m_pushed, false) && !World::IsEnding()) {
        OnObjectDragMoveEnded->Raise();
    }
}

void TouchCameraController::Pinch(const Touch& first, const Touch& second) {
    SetPanning(true);
    m_momentum = {};
    MoveBy(-(first.delta + second.delta) / 2.0f * UnitsPerPixel());
    const float apart = glm::distance(first.position, second.position);
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    if (apart > 1 && before > 1) {
        ZoomAbout((first.position + second.position) / 2.0f, m_camera->OrthographicSize() * before / apart);
    }
}

void TouchCameraController::TakeWheel(const Pointers& pointers) {
    const float size = m_camera->OrthographicSize();
    if (pointers.Wheel() != 0 && !Input::UiAt(pointers.WheelPosition())) {
        const float goal = m_wheelGoal.value_or(size) * std::pow(m_wheelStep, -pointers.Wheel());
        m_wheelGoal = glm::clamp(goal, m_minZoom, m_maxZoom);
        m_wheelPoint = pointers.WheelPosition();
    }
    if (!m_wheelGoal) {
        return;
    }
    const float left = (size - *m_wheelGoal) * std::exp(-WheelRate * FrameTime::Delta());
    const bool arrives = std::abs(left) < size / 2000;
    ZoomAbout(m_wheelPoint, *m_wheelGoal + (arrives ? 0 : left));
    if (arrives) {
        m_wheelGoal.reset();
    }
}

void TouchCameraController::Coast() {
    if (m_momentum.velocity != Vector2()) {
        MoveBy(m_momentum.Coast(FrameTime::Delta(), m_friction, RestSpeed * UnitsPerPixel()));
    }
}

void TouchCameraController::SetPanning(bool panning) {
    if (std::exchange(m_panning, panning) != panning) {
        (panning ? OnPanBegan : OnPanEnded).Raise();
    }
}

/// What is under that point stays under it.
void TouchCameraController::ZoomAbout(Vector2 screenPoint, float size) {
    const Vector3 before = m_camera->ScreenToWorld({screenPoint, 0});
    m_camera->SetOrthographicSize(glm::clamp(size, m_minZoom, m_maxZoom));
    MoveBy(before - m_camera->ScreenToWorld({screenPoint, 0}));
}

void TouchCameraController::MoveBy(Vector2 offset) {
    const Vector3 position = GetTransform()->Position();
    const Vector2 from = position;
    Vector2 to = from + offset;
    if (m_bounds) {
        // A camera that something else has put outside may come back, but is not snapped back.
        to = glm::clamp(to, glm::min(m_bounds->Min(), from), glm::max(m_bounds->Max(), from));
    }
    GetTransform()->SetPosition({to, position.z});
}

float TouchCameraController::UnitsPerPixel() const {
    return 2 * m_camera->OrthographicSize() / std::max(World::ScreenSize().y, 1.0f);
}

} // namespace Velmor
