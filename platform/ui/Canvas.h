#pragma once

#include "platform/ui/Widget.h"
#include "platform/world/Camera.h"
#include "platform/world/Drawable.h"

namespace Velmor {

/// The root of a piece of the interface. It covers the screen, scaled so that its reference size just fits, and a
/// world position on it is a position in screen pixels. If it names a camera it shows only while that camera does, and
/// is in that camera's snapshots; otherwise it lies over everything. Inside another canvas it keeps its own rectangle,
/// and only has an order of its own. Disabling it hides all that is on it.
class Canvas : public Widget {
public:
    static void Describe(Type<Canvas>& type);

    /// Screen pixels for each unit of the interface.
    float ScaleFactor() const;
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    /// The camera that it is drawn with; none for one that lies over everything.
    virtual Handle<Camera> GetCamera() const;
    void SetCamera(Handle<Camera> camera) { m_camera = std::move(camera); }
    void SetCatchesPointers(bool catches) { m_catchesPointers = catches; }
    virtual bool IsInWorld() const { return false; }

    bool IsShown() const override;
    bool IsSurface() const override { return true; }
    bool LetsPointersIn() const override { return m_catchesPointers; }

    /// The ray that a pointer there casts into the space of what is on the canvas. None if there is no camera for it.
    std::optional<Ray> RayAt(Vector2 screenPoint) const;
    /// The topmost object on this canvas that stops a pointer there.
    Handle<SceneObject> HitAt(Vector2 screenPoint) const;
    void Paint(DrawList& list) const;
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Handle<Camera> m_camera;

private:
    Vector2 m_reference{1080, 1920};
    /// Takes the place of the reference while the screen is wider than it is high.
    std::optional<Vector2> m_landscapeReference;
    int m_sortOrder = 0;
    bool m_catchesPointers = true;
    Handle<Canvas> m_outer;
};

/// A canvas that stands in the world, and is sorted among its sprites in one piece. It scales its own object so that
/// what is on it is measured in pixels of the art. Its camera, the main one unless it names another, is the one that
/// it is seen and touched with; facing that camera, it turns with it, keeping the turn it had when it woke. A nearer
/// one of the same layer and order lies over a farther one, and none is touched from behind the camera.
class WorldCanvas : public InWorld<Canvas> {
public:
    static void Describe(Type<WorldCanvas>& type);

    Handle<Camera> GetCamera() const override;
    bool IsInWorld() const override { return true; }
    bool FacesCamera() const { return m_facesCamera; }
    void SetFacesCamera(bool faces) { m_facesCamera = faces; }
    /// Along the camera's view; the larger, the farther.
    float Depth() const;

protected:
    void OnWake() override;
    void LateUpdate() override;
    std::optional<Rect> LocalBounds() const override;
    void DrawInWorld(DrawList& list) override { Paint(list); }

private:
    float m_pixelsPerUnit = DefaultPixelsPerUnit;
    bool m_facesCamera = false;
    Quaternion m_turn;
};

} // namespace Velmor
