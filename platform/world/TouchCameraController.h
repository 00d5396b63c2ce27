#pragma once

#include "platform/input/Momentum.h"
#include "platform/input/Pointers.h"
#include "platform/scene/PerRun.h"
#include "platform/world/Camera.h"

namespace Velmor {

/// Lets the player move the camera of its object: a finger pans and throws, two pinch, the wheel zooms. Touches that
/// come down on the interface are left alone. Disable it to take the camera over.
///
/// An orthographic camera moves over the world's x and y, and its zoom is its size. A perspective camera moves over the
/// floor, the plane y = 0, keeping what is under a finger under it, and its zoom is how far it stands from the floor
/// point in the middle of the view. Two fingers also turn it about the floor point between them, and tilt it when they
/// slide up or down side by side; with the mouse, a drag with the right button turns it sideways and tilts it up and
/// down about the middle of the view.
class TouchCameraController : public Component {
public:
    static void Describe(Type<TouchCameraController>& type);

    static bool BlockInput();
    static void SetBlockInput(bool block);
    /// The finger has hold of something in the scene, so it does not pan until it lifts or this is cancelled.
    static void BeginObjectDrag();
    static void CancelObjectDrag();
    static bool IsObjectDragged();
    /// In every frame in which an object that is held at the screen's edge pushes the camera.
    static inline PerRun<Event<>> OnObjectDragMovedCamera;
    /// When an object that has pushed the camera is let go.
    static inline PerRun<Event<>> OnObjectDragMoveEnded;

    /// The least and the greatest orthographic size, or distance of a perspective camera.
    float MinZoom() const { return m_minZoom; }
    float MaxZoom() const { return m_maxZoom; }
    void SetZoomLimits(float min, float max);
    /// Where the middle of the view may go: on the floor's x and z for a perspective camera.
    const std::optional<Rect>& Bounds() const { return m_bounds; }
    void SetBounds(std::optional<Rect> bounds) { m_bounds = bounds; }

    /// Ends any slide and any zoom that is still under way.
    void Stop();

    /// A drag or a pinch begins to move the camera, and ends.
    Event<> OnPanBegan;
    Event<> OnPanEnded;

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    void Update() override;

    void TrackFingers(const Pointers& pointers);
    void Pan(const Touch& touch);
    void PushAtEdge(const Touch& touch);
    void EndPush();
    void Pinch(const Touch& first, const Touch& second);
    void Turn(const Touch& first, const Touch& second);
    void TakeWheel(const Pointers& pointers);
    void TakeMouseTurn(const Pointers& pointers);
    void Coast();
    void SetPanning(bool panning);
    void ZoomAbout(Vector2 screenPoint, float zoom);
    /// On the plane that the camera moves over.
    void MoveBy(Vector2 offset);
    /// About the upright line through a point on the floor, and about the camera's own x axis through it.
    void TurnAbout(Vector3 pivot, float yawDegrees, float tiltDegrees);
    float Zoom() const;
    float UnitsPerPixel() const;
    /// Where a screen point lies on the plane that the camera moves over.
    std::optional<Vector2> OnPlane(Vector2 screenPoint) const;
    std::optional<Vector3> OnFloor(Vector2 screenPoint) const;
    /// The middle of the view on that plane.
    Vector2 ViewMiddle() const;
    /// A move on the screen as one on that plane, for a camera that does not know where the floor is beneath it.
    Vector2 ScreenToPlane(Vector2 pixels) const;

    float m_minZoom = 4;
    float m_maxZoom = 16;
    std::optional<Rect> m_bounds;
    float m_friction = 5;
    /// The factor on the size for each notch of the wheel.
    float m_wheelStep = 1.15f;
    /// The least and the greatest tilt of a perspective camera, in degrees down from level.
    float m_minTilt = 20;
    float m_maxTilt = 80;
    /// Degrees for each pixel that the right mouse button or two fingers side by side are dragged.
    float m_turnRate = 0.25f;

    Handle<Camera> m_camera;
    std::vector<int> m_fingers;
    bool m_panning = false;
    bool m_pushed = false;
    Momentum m_momentum;
    std::optional<float> m_wheelGoal;
    Vector2 m_wheelPoint;
};

} // namespace Velmor
