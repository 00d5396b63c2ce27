#pragma once

#include <functional>
#include <optional>

#include "client/frame/state/StateBehaviour.h"
#include "engine/data/board/grid/Point.h"
#include "platform/math/Ray.h"

namespace Velmor {

class Camera;
class PlacedShopObject;
class ShopDraggableMB;

/// A change of the edit controls' visibility, as an edit mode tells the grid manager.
struct ControlsVisibility {
    bool visible = false;
    /// Whether the state entries that go also tell their listeners.
    bool callStateChangeEvents = true;
    /// Whether the tiles show their edit look; unchanged when absent.
    std::optional<bool> editRenderersEnabled;
    /// Whether edit mode itself closes with the controls that go.
    bool hideThisIfPossible = false;
};

/// What the four edit modes of the shop floor share: the grid manager sets each up, each shows and hides its own
/// controls under a state entry of its class's name, and each turns the pointer into a tile of the floor. A grabbed
/// object keeps the offset between its tile and the finger's.
class ShopControllerMB : public StateBehaviour {
public:
    using VisibilityChangeDelegate = std::function<void(ShopControllerMB* controller, ControlsVisibility change)>;
    using EditingChangeDelegate = std::function<void()>;
    using UpdateObjectDelegate = std::function<void()>;

    static void Describe(Type<ShopControllerMB>& type);

    void Setup(Handle<Camera> camera, Plane gridPlane, float tileSize, VisibilityChangeDelegate visibilityChangedAction,
               EditingChangeDelegate editingChangedAction, UpdateObjectDelegate updateGridVisualsAction);
    void ShowControls(std::optional<bool> editRenderersEnabled = std::nullopt);
    void HideControls(bool callStateChangeEvents, std::optional<bool> editRenderersEnabled = std::nullopt,
                      bool hideGridManager = false);
    /// Whether its controls are shown, as its state entry says.
    bool ControlsShown() const;

    /// The save's object of what is being edited, and the copy that the player moves.
    virtual Ptr<PlacedShopObject> PlacedLogicObject() const { return nullptr; }
    virtual Ptr<PlacedShopObject> PlacedShopObjectInEdit() const { return nullptr; }
    /// After each update of the grid's looks.
    virtual void UpdateUI(bool /*canPlace*/) {}

    void SetPlaceablePos(Point newPoint);
    Point GetPointAtPos(Vector3 pos) const;
    void UpdateSelectOffset(const ShopDraggableMB& draggable);
    /// Under the pointer, on the floor.
    std::optional<Vector3> GetHitPoint() const;
    void UpdateObjectDrag();
    /// Where the camera would look on the floor if it had this mode's tilt.
    std::optional<Vector3> GetTiltedCameraHitPoint() const;

    float CameraTilt() const { return m_cameraTilt; }
    float TileSize = 0.5f;
    Point SelectOffset;
    Point CursorPosition;

protected:
    virtual void SetupInternal() = 0;
    virtual void ShowControlsInternal() = 0;
    virtual void HideControlsInternal(bool callStateChangeEvents) = 0;
    virtual void OnBackButtonBehaviourClicked() = 0;
    virtual void CursorPositionUpdate(Point offsetAdjustedCursorPos) = 0;

    void OnWake() override;
    void ObjectUpdated() const;
    void EditingStateChanged() const;
    const Handle<Camera>& SceneCamera() const { return m_camera; }
    const Plane& GridPlane() const { return m_gridPlane; }

    float m_cameraTilt = 55;

private:
    void OnBackButton() { OnBackButtonBehaviourClicked(); }

    Handle<Camera> m_camera;
    Plane m_gridPlane;
    VisibilityChangeDelegate m_visibilityChangeAction;
    EditingChangeDelegate m_editingStateChangedAction;
    UpdateObjectDelegate m_objectUpdatedAction;
};

} // namespace Velmor
