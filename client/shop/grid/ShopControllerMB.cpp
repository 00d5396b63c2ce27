/*
 * Shows and hides an edit mode's controls and turns the pointer into a tile for the object being
 * moved. Setup has to run first, as the camera, grid plane and callbacks used here come from it.
 * Showing and hiding both pass through the back button handler, the state entry, the subclass's
 * hook and the visibility callback, in that order. In a drag the pointer's ray gives a floor
 * point, the point gives a tile, and the tile less SelectOffset goes to the subclass before the
 * grid is redrawn.
 */
#include "client/shop/grid/ShopControllerMB.h"

#include <cmath>

#include "client/frame/state/StateManager.h"
#include "client/shop/grid/ShopDraggableMB.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/math/Rotations.h"
#include "platform/world/Camera.h"

namespace Velmor {

void ShopControllerMB::Describe(Type<ShopControllerMB>& type) {
    type.Base<StateBehaviour>().Field("m_cameraTilt", &ShopControllerMB::m_cameraTilt);
}

void ShopControllerMB::OnWake() {
    // The entry stands for the controls, not for the component: ShowControls and HideControls set it.
    m_addStateWhenEnabled = false;
    StateBehaviour::OnWake();
}

void ShopControllerMB::Setup(Handle<Camera> camera, Plane gridPlane, float tileSize,
                             VisibilityChangeDelegate visibilityChangedAction,
                             EditingChangeDelegate editingChangedAction, UpdateObjectDelegate updateGridVisualsAction) {
    m_camera = std::move(camera);
    m_gridPlane = gridPlane;
    TileSize = tileSize;
    m_visibilityChangeAction = std::move(visibilityChangedAction);
    m_editingStateChangedAction = std::move(editingChangedAction);
    m_objectUpdatedAction = std::move(updateGridVisualsAction);
    SetupInternal();
}

void ShopControllerMB::ShowControls(std::optional<bool> editRenderersEnabled) {
    // Taking the handler off first keeps it from being registered twice when the controls are
    // shown again while up.
    BackButtonBehaviour::OnBackButtonClicked->Remove(this, &ShopControllerMB::OnBackButton);
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &ShopControllerMB::OnBackButton);
    // Selecting one piece after another shows the controls again while they are up.
    if (!StateManager::HasState(GetStateString())) {
        StateManager::AddState(GetStateString(), true);
    }
    ShowControlsInternal();
    if (m_visibilityChangeAction) {
        m_visibilityChangeAction(this, {.visible = true, .editRenderersEnabled = editRenderersEnabled});
    }
}

void ShopControllerMB::HideControls(bool callStateChangeEvents, std::optional<bool> editRenderersEnabled,
                                    bool hideGridManager) {
    BackButtonBehaviour::OnBackButtonClicked->Remove(this, &ShopControllerMB::OnBackButton);
    // When edit mode closes as well, this entry goes silently, and the grid manager's removal of
    // its own entry carries the events: HideControls(true, {}, true) passes false here, but true
    // on to the callback.
    StateManager::RemoveState(GetStateString(), callStateChangeEvents && !hideGridManager);
    HideControlsInternal(callStateChangeEvents);
    if (m_visibilityChangeAction) {
        m_visibilityChangeAction(this, {.visible = false,
                                        .callStateChangeEvents = callStateChangeEvents,
                                        .editRenderersEnabled = editRenderersEnabled,
                                        .hideThisIfPossible = hideGridManager});
    }
}

bool ShopControllerMB::ControlsShown() const {
    return StateManager::HasState(GetStateString());
}

void ShopControllerMB::ObjectUpdated() const {
    if (m_objectUpdatedAction) {
        m_objectUpdatedAction();
    }
}

void ShopControllerMB::EditingStateChanged() const {
    if (m_editingStateChangedAction) {
        m_editingStateChangedAction();
    }
}

std::optional<Vector3> ShopControllerMB::GetHitPoint() const {
    const Ray ray = m_camera->ScreenRay(Input::Raw().Position());
    const std::optional<float> distance = m_gridPlane.Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vector3> ShopControllerMB::GetTiltedCameraHitPoint() const {
    const Transform& camera = *m_camera->GetTransform();
    // The camera keeps its place and its y and z angles; just the x angle is replaced by the
    // mode's tilt.
    const Vector3 euler = ToEulerAngles(camera.Rotation());
    const Ray ray{camera.Position(), FromEulerAngles({m_cameraTilt, euler.y, euler.z}) * Vector3(0, 0, 1)};
    const std::optional<float> distance = m_gridPlane.Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

Point ShopControllerMB::GetPointAtPos(Vector3 pos) const {
    // Floor, not truncation, keeps tiles equally wide across the origin: with a TileSize of 0.5, x
    // = 0.7 gives 1 and x = -0.2 gives -1, where truncation would give 0.
    return {ToInt(std::floor(pos.x / TileSize)), ToInt(std::floor(pos.z / TileSize))};
}

void ShopControllerMB::UpdateSelectOffset(const ShopDraggableMB& draggable) {
    const std::optional<Vector3> hit = GetHitPoint();
    // An object on tile (4, 2) grabbed at (5, 2) gets the offset (1, 0), so a finger on (7, 2)
    // later puts it on (6, 2). Without a hit the offset is zero.
    SelectOffset = hit ? GetPointAtPos(*hit) - draggable.Position() : Point();
}

void ShopControllerMB::UpdateObjectDrag() {
    if (const std::optional<Vector3> hit = GetHitPoint()) {
        SetPlaceablePos(GetPointAtPos(*hit));
    }
}

void ShopControllerMB::SetPlaceablePos(Point newPoint) {
    CursorPosition = newPoint;
    // The subclass gets the new tile before ObjectUpdated, whose callback repaints the grid from
    // the object in edit.
    CursorPositionUpdate(newPoint - SelectOffset);
    ObjectUpdated();
}

} // namespace Velmor
