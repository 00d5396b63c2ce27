// Wallpaper mode: a wall chosen, the paper tried on one wall or all, and the changes paid for and saved.
#include "client/frame/ObjectFlagManager.h"
#include "client/frame/state/StateManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/shop/skins/ShopSkinEditing.h"
#include "client/shop/skins/WallSelectorMB.h"
#include "client/shop/skins/WallpaperControllerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/CutscenePlayer.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/shop/ShopSkinRules.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/shop/SkinPolicies.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/math/Rotations.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

/// The state of the close-up on one wall.
constexpr const char* EditingWallpaperState = "EDITING_WALLPAPER";

} // namespace

// Wallpaper mode.

void WallpaperControllerMB::StartEditing(int skinId) {
    // Must be set before the controls appear, because ShowControlsInternal selects a wall and
    // previews this wallpaper on it.
    m_wallSelector->WallpaperID = skinId;
    ShowControls(false);
}

void WallpaperControllerMB::ShowControlsInternal() {
    if (TargetCamera::Instance()) {
        TargetCamera::Instance()->SetCameraFlag(false);
    }
    // Looks for a wall to begin with near the point the camera looks at. If the view meets no such
    // point, the first tile serves instead, or a default point when there are no tiles.
    const std::optional<Vector3> looked = GetTiltedCameraHitPoint();
    const Ref<const TileRegistry> tiles = RoomModuleControllerMB::TileMBs();
    const Point middle = looked ? GetPointAtPos(*looked) : tiles->empty() ? Point() : tiles->begin()->first;
    const OrderedSet<RoomWall>& walls = m_shopGrid->wallGrid->availableWalls;
    std::optional<RoomWall> start;
    if (const auto nearest = ShopGridManagerMB::GetWallClosestToPoint(middle)) {
        const RoomWall wall(nearest->first->Position, nearest->second);
        // The nearest wall may lie outside the available ones, and then the first available wall
        // is taken. Without available walls nothing is selected and the frame stays where it was.
        if (walls.contains(wall)) {
            start = wall;
        }
    }
    if (!start && !walls.empty()) {
        start = *walls.begin();
    }
    m_wallSelector->Owner()->SetActive(true);
    if (start) {
        SelectWall(*start);
    }
    // Comes after SelectWall, which puts the frame in the place that the camera is sent to.
    ShopSkinEditing::MoveCameraToSelector(m_wallSelector->GetTransform()->Position(), m_cameraTilt);
    // Furniture is out of sight and out of reach in this mode; HideControlsInternal reverses both
    // settings.
    m_tilePlaceableController->SetPlaceableVisibility(false);
    m_tilePlaceableController->SetPlaceableCollidersEnabled(false);
    EnableWallsForEditing(true);
    ShowSaveElements(false);
    UpdateButtons();
    m_applyAllprompted = false;
}

// Moves the frame to the wall and previews the chosen paper there. The preview map is rebuilt from
// m_editWallpapers, so just one wall is tried on at a time: with paper 7 previewed on A, selecting
// B gives A its applied paper back and shows 7 on B.
void WallpaperControllerMB::SelectWall(RoomWall wall) {
    m_wallSelector->CurrentWall = wall;
    // Without a view of the wall the frame keeps its place, but CurrentWall and the preview still
    // change.
    if (const Ptr<WallMB> view = RoomModuleControllerMB::GetWallMB(wall.tilePlacement, wall.orientation)) {
        const Transform& body = *view->m_wallRenderer->GetTransform();
        m_wallSelector->GetTransform()->SetPosition(body.Position());
        m_wallSelector->GetTransform()->SetRotation(body.Rotation());
    }
    m_visualsWallpapers = m_editWallpapers;
    m_visualsWallpapers[wall] = m_wallSelector->WallpaperID;
    StartTextureUpdate();
}

void WallpaperControllerMB::EnableWallsForEditing(bool enabled) {
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        if (enabled) {
            for (const auto& [side, wall] : tile->Walls()) {
                // A finished fade may have left renderers disabled, and a wall must be visible to
                // be chosen.
                wall->m_wallRenderer->SetEnabled(true);
            }
        }
        tile->SetWallCollidersEnabled(enabled);
        if (enabled) {
            // Once for each tile, also for those of rooms added since.
            tile->MouseUpWithObjectEvent.Remove(this, &WallpaperControllerMB::WallClicked);
            tile->MouseUpWithObjectEvent.Add(this, &WallpaperControllerMB::WallClicked);
        }
    }
    // The handlers stay attached when the mode ends; WallClicked ignores them while the controls
    // are hidden.
    if (!enabled) {
        UpdateVisibleWalls();
    }
}

// The event names the tile but not the side, so a ray through the pointer is matched against the
// colliders of that tile's walls. The first match is selected, and hits on other things are passed
// over.
void WallpaperControllerMB::WallClicked(OnMouseBehaviour& tile) {
    if (!ControlsShown()) {
        return;
    }
    const Ptr<ShopGridTile> clicked = As<ShopGridTile>(&tile);
    if (!clicked) {
        return;
    }
    const Ray ray = SceneCamera()->ScreenRay(Input::Raw().Position());
    for (const RaycastHit& hit : Collider::RaycastAll(ray)) {
        for (const auto& [side, wall] : clicked->Walls()) {
            if (wall->m_boxCollider && hit.collider == wall->m_boxCollider) {
                SelectWall(RoomWall(clicked->Position, side));
                // In the close-up the camera has to follow to the newly chosen wall.
                if (m_currentlyEditing) {
                    StartEditingCurrentWall(false);
                }
                return;
            }
        }
    }
}

// Shows one of two sets of buttons, depending on m_currentlyEditing, so it must be called after
// that flag changes. Buttons that are not set are skipped.
void WallpaperControllerMB::UpdateButtons() {
    const auto show = [](const Handle<Button>& button, bool shown) {
        if (button && button->Owner()->IsActiveSelf() != shown) {
            button->Owner()->SetActive(shown);
        }
    };
    show(m_startEditingButton, !m_currentlyEditing);
    show(m_backButton, !m_currentlyEditing);
    for (const Handle<Button>& button :
         {m_stopEditingButton, m_applyButton, m_applyAllButton, m_leftArrowButton, m_rightArrowButton}) {
        show(button, m_currentlyEditing);
    }
}

void WallpaperControllerMB::StartEditingCurrentButton() {
    // Set first, since it keeps Update from starting a fade that would hide walls again during the
    // close-up.
    m_currentlyEditing = true;
    SetWallAlphasInstant(true);
    StartEditingCurrentWall(true);
    UpdateButtons();
}

// Brings the camera up to the selected wall. It runs when the close-up opens and again for each
// wall chosen within it, which is why the state is added only if it is absent.
void WallpaperControllerMB::StartEditingCurrentWall(bool firstCall) {
    if (!StateManager::HasState(EditingWallpaperState)) {
        StateManager::AddState(EditingWallpaperState, true);
    }
    const Handle<TargetCamera>& target = TargetCamera::Instance();
    if (target && target->GetCamera()) {
        // The player's camera control would work against the move; StopEditingButton switches it
        // on again with the same last argument.
        ObjectFlagManager::SetEnabled(target->GetCamera()->Find<TouchCameraController>(), false, this);
    }
    m_visualsWallpapers = m_editWallpapers;
    m_visualsWallpapers[m_wallSelector->CurrentWall] = m_wallSelector->WallpaperID;
    StartTextureUpdate();
    if (target) {
        // The frame has the wall's rotation, so half a turn sets the camera against it: a wall at
        // yaw 90 is viewed at 270. Camera values are saved on the first call alone, as a later
        // save would record the close-up itself.
        const float yaw = ToEulerAngles(m_wallSelector->GetTransform()->Rotation()).y + 180;
        target->MoveToTarget(m_wallSelector->GetTransform()->Position(), {.saveCurrentValues = firstCall,
                                                                          .tilt = m_editCameraTilt,
                                                                          .enableControllerAfterMove = false,
                                                                          .yRotation = yaw,
                                                                          .waitUntilCanMoveSeconds = 0,
                                                                          .targetFov = m_cameraFov});
    }
}

void WallpaperControllerMB::ArrowButtonClicked(int direction) {
    const WallGrid& wallGrid = *m_shopGrid->wallGrid;
    // The search for a neighbour starts from an available wall, so any other selection leaves the
    // arrows without effect.
    if (!wallGrid.availableWalls.contains(m_wallSelector->CurrentWall)) {
        return;
    }
    const Ref<const TileRegistry> tiles = RoomModuleControllerMB::TileMBs();
    RoomWall next = m_wallSelector->CurrentWall;
    // Doorways are stepped over; a shop of doorways alone keeps its wall.
    for (size_t step = 0; step < wallGrid.availableWalls.size(); ++step) {
        // The sign is reversed: the left arrow passes -1 and so steps by 1 in GetNextWall, the
        // right arrow steps by -1.
        next = WallpaperPolicy::GetNextWall(next, wallGrid, -direction);
        const Ptr<const Handle<ShopGridTile>> tile = tiles->Find(next.tilePlacement);
        if (!tile || !*tile || !(*tile)->IsDoorTile) {
            break;
        }
    }
    // Selecting comes first because the close-up aims at the frame's new position.
    SelectWall(next);
    StartEditingCurrentWall(false);
}

// Leaves the close-up but keeps the mode, the selected wall and the applied changes.
void WallpaperControllerMB::StopEditingButton() {
    StateManager::RemoveState(EditingWallpaperState, true);
    const Handle<TargetCamera>& target = TargetCamera::Instance();
    if (target && target->GetCamera()) {
        ObjectFlagManager::SetEnabled(target->GetCamera()->Find<TouchCameraController>(), true, this);
        target->BackToCameraController(false);
    }
    m_currentlyEditing = false;
    // Hides the walls on the camera's side at once. With the flag above cleared, Update takes over
    // again and fades for later turns.
    SetWallAlphasInstant(false);
    UpdateButtons();
}

void WallpaperControllerMB::BackButtonClicked() {
    // Going back drops the preview and the applied but unsaved papers, so the walls have to be
    // repainted from the fresh maps.
    UpdateWallpaperDictionaries();
    StartTextureUpdate();
    ShopSkinEditing::ShowMenuAgain(m_wallSelector->WallpaperID);
    HideControls(true, true);
}

void WallpaperControllerMB::OnBackButtonBehaviourClicked() {
    if (WindowManager::IsShowing() || StateManager::HasState(CutscenePlayer::StateString)) {
        return;
    }
    // The first press leaves the close-up and the next one leaves the mode. An open window or a
    // cutscene keeps the press from doing either.
    if (m_currentlyEditing) {
        StopEditingButton();
    } else {
        BackButtonClicked();
    }
}

void WallpaperControllerMB::HideControlsInternal(bool /*callStateChangeEvents*/) {
    // The mode can be closed from within the close-up, and its state and the disabled camera
    // control must not outlast it.
    if (m_currentlyEditing) {
        StopEditingButton();
    }
    ShowSaveElements(false);
    if (const Handle<TargetCamera>& target = TargetCamera::Instance()) {
        target->ResetTilt(false);
        target->SetCameraFlag(true);
        target->BackToCameraController(false);
    }
    m_wallSelector->Owner()->SetActive(false);
    EnableWallsForEditing(false);
    m_tilePlaceableController->SetPlaceableVisibility(true);
    m_tilePlaceableController->SetPlaceableCollidersEnabled(true);
}

bool WallpaperControllerMB::HasUnsavedChanges() const {
    // Compares the applied papers and not the previewed ones, so merely trying a paper on does not
    // count as a change.
    return ShopSkinEditing::HasUnsavedChanges(m_editWallpapers, *m_realWallpapers, DefaultWallpaperId());
}

void WallpaperControllerMB::ShowSaveElements(bool shown) {
    ShopSkinEditing::ShowSaveElements(m_saveChangesElements, shown);
}

void WallpaperControllerMB::UpdateUI(bool /*canPlace*/) {
    // The save elements depend on the maps alone, which makes the argument irrelevant here.
    ShowSaveElements(HasUnsavedChanges());
}

void WallpaperControllerMB::MakeSureWallpaperHasBeenBought(std::function<void()> action) {
    ShopSkinEditing::MakeSureSkinHasBeenBought(*this, m_wallSelector->WallpaperID, DefaultWallpaperId(),
                                               m_applyAllprompted, std::move(action));
}

void WallpaperControllerMB::ApplyButton() {
    MakeSureWallpaperHasBeenBought([self = Keep(this)] {
        self->m_applyAllprompted = false;
        // The preview map is the applied map plus the one wall tried on. With 1 on A and B and 7
        // previewed on B, the applied map becomes 1 on A and 7 on B. No repaint is needed, as the
        // walls already show this.
        self->m_editWallpapers = self->m_visualsWallpapers;
        self->UpdateUI(false);
    });
}

void WallpaperControllerMB::ApplyAllButton() {
    MakeSureWallpaperHasBeenBought([self = Keep(this)] {
        // While the flag is down, a press just starts the prompt and applies nothing; a press with
        // the flag up does the work. ApplyButton and a fresh entry into the mode lower it again.
        if (!self->m_applyAllprompted) {
            self->StartRoutine(ShopSkinEditing::PromptApplyAll(self->m_applyAllButton, &self->m_applyAllprompted));
            return;
        }
        TooltipManager::HidePositionTooltip();
        ShopSkinEditing::ApplyToAll(self->m_editWallpapers, self->m_visualsWallpapers,
                                    self->m_wallSelector->WallpaperID);
        self->UpdateUI(false);
        // Unlike in ApplyButton, walls other than the previewed one change here and need painting.
        self->StartTextureUpdate();
        self->m_applyAllprompted = false;
    });
}

OrderedMap<int, std::vector<RoomWall>> WallpaperControllerMB::Changes() const {
    return ShopSkinEditing::Changes(m_editWallpapers, *m_realWallpapers, DefaultWallpaperId());
}

void WallpaperControllerMB::SaveChangesButton() {
    const OrderedMap<int, std::vector<RoomWall>> changes = Changes();
    if (changes.empty()) {
        return;
    }
    // The first callback refers to the local map and so has to run before this method returns; the
    // second carries its own copy and may run later. It looks the shop grid up anew when it runs.
    ShopSkinEditing::SendChanges(
        *this, m_saveChangesElements,
        [&changes](const Reply<BaseResponse>& reply) { ShopGridValidationWrapper::SetWallpapers(changes, reply); },
        [changes] { ShopGridLogic::SetWallpapers(changes, *SaveData<ShopGridSaveData>::Instance().ShopGrid); });
}

void WallpaperControllerMB::ToggleFurnitureVisibilityButton() {
    const bool visible = ShopSkinEditing::ToggleShowsFurniture(*m_tilePlaceableController);
    // Changes visibility alone: the colliders switched off on entering the mode stay off, even
    // with the furniture in view.
    m_tilePlaceableController->SetPlaceableVisibility(visible);
}

} // namespace Velmor
