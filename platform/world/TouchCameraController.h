#pragma once

#include "platform/input/Momentum.h"
#include "platform/input/Pointers.h"
#include "platform/scene/PerRun.h"
#include "platform/world/Camera.h"

namespace Velmor {

/// Lets the player move the orthographic camera of its object over the world's x and y: a finger pans and throws, two
/// pinch, the wheel zooms. Touches that come down on the interface are left alone. Disable it to take the camera over.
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

    /// The least and the greatest orthographic size.
    float MinZoom() const { return m_minZoom; }
    float MaxZoom() const { return m_maxZoom; }
    void SetZoomLimits(float min, float max);
    /// Where the middle of the view may go.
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
    void TakeWheel(const Pointers& pointers);
    void Coast();
    void SetPanning(bool panning);
    void ZoomAbout(Vector2 screenPoint, float size);
    void MoveBy(Vector2 offset);
    float UnitsPerPixel() const;

    float m_minZoom = 4;
    float m_maxZoom = 16;
    std::optional<Rect> m_bounds;
    float m_friction = 5;
    /// The factor on the size for each notch of the wheel.
    float m_wheelStep = 1.15f;

    Handle<Camera> m_camera;
    std::vector<int> m_fingers;
    bool m_panning = false;
    bool m_pushed = false;
    /// When the dragged object came to the screen's edge.
    std::optional<float> m_edgeSince;
    Momentum m_momentum;
    std::optional<float> m_wheelGoal;
    Vector2 m_wheelPoint;
};

} // namespace Velmor
