// The piece of furniture in hand: selected, dragged, turned and let go, and the buttons that fit it.
#include <algorithm>

#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/menus/FurnitureShopMenu.h"
#include "client/shop/menus/UpgradeShopObjectWindow.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/CutscenePlayer.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/base/EngineMath.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/logic/shop/FurnitureRules.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

bool CutsceneIsPlaying() {
    return StateManager::HasState(CutscenePlayer::StateString);
}

// Accepts a missing button, and leaves one that is already in the wanted state alone, so UpdateUI
// can be called often without switching objects on and off.
void SetShown(const Handle<Button>& button, bool shown) {
    if (button && button->Owner()->IsActiveSelf() != shown) {
        button->Owner()->SetActive(shown);
    }
}

} // namespace

// Expects that nothing else is selected: it does not settle an earlier piece or clear its upgrade
// data. DeselectPlaceable does both, so callers run it first or check that no piece is in hand.
void TilePlaceableControllerMB::SelectPlaceable(const Handle<TilePlaceableMB>& placeableMB) {
    const Ptr<const PlacedMainFloorShopObject> piece = As<PlacedMainFloorShopObject>(placeableMB->LogicPlaceable.Get());
    const Ptr<const MainFloorShopObject> design = piece ? piece->BaseShopObject() : nullptr;
    // One of the two upgrade prices is enough. A piece still being bought has no upgrade data to
    // look up.
    if (!m_isBuying && design && (design->upgradeBuyableGold || design->upgradeBuyableGem)) {
        m_upgradableShopObject = m_furnitureInventory->GetUpgradableShopObject(*piece);
    }
    m_currentPlaceableMB = placeableMB;
    placeableMB->SetSelected(true);
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableMBs) {
        // Leaves the chosen piece as the one that can be touched, so a neighbour cannot catch the
        // drag. Obstacles are switched off for all views until DeselectPlaceable restores them.
        view->SetCollidersEnabled(view == placeableMB);
        view->SetObstacleEnabled(false);
    }
    // Has to come before ShowControls. Going straight from one piece to another leaves the
    // controls open, and the camera then stays where it is.
    if (!ControlsShown() && TargetCamera::Instance()) {
        TargetCamera::Instance()->MoveToTarget(placeableMB->GetTransform()->Position(),
                                               {.saveCurrentValues = true,
                                                .waitUntilCanMove = true,
                                                .tilt = m_cameraTilt,
                                                .stayAtCurrentYPos = true,
                                                .enableControllerAfterMove = true});
    }
    UpdateSelectOffset(*placeableMB);
    UpdateObjectDrag();
    ShowControls(true);
    const Ptr<const ShopObjectData> object =
        BaseData<ShopObjectData>::GetInstanceOrDefault(placeableMB->LogicPlaceable->BasePlaceableId);
    // Set before the level indicator is placed, because the indicator's position is taken from the
    // bounds of this text. An unknown object gets an empty name.
    m_targetObjectText->SetText(object ? LocalizationExtensions::GetLocalizedShopObject(*object) : std::string());
    m_levelIndicator->Owner()->SetActive(static_cast<bool>(m_upgradableShopObject));
    if (m_upgradableShopObject) {
        m_levelText->SetText(Format("{0}", m_upgradableShopObject->upgradeLevel));
        // At the start of the name, however long the name is.
        m_levelIndicator->SetAnchoredPosition({m_targetObjectText->TextBounds().x, 0});
    }
    ObjectUpdated();
}

// With the check, an unplaced piece is released, a moved one is sent to the server, and one that
// is unchanged or does not fit goes back. Callers that have already settled the piece pass false.
void TilePlaceableControllerMB::DeselectPlaceable(bool checkIfPlaceableShouldBeMoved) {
    m_upgradableShopObject = nullptr;
    // A copy of the handle, because ReleasePlaceable empties m_currentPlaceableMB while the piece
    // is still being handled here.
    if (const Handle<TilePlaceableMB> selected = m_currentPlaceableMB) {
        selected->SetOccupiedFloorsDirty();
        selected->SetSelected(false);
        if (checkIfPlaceableShouldBeMoved) {
            if (!m_shopGrid->IsExistingPlaceable(selected->LogicPlaceable)) {
                // Also takes the view out of the list, so the loop further down does not touch a
                // destroyed one.
                ReleasePlaceable(selected);
            } else if (!MovePlaceable(selected)) {
                // Reached when no move was sent. After a sent move the view keeps its new place,
                // and ApplyMove settles it when the answer comes.
                selected->SetColorTint(false);
                selected->ResetToOrgOrientationAndPos();
                SetPlaceableWorldRotation(*selected);
                SetPlaceableWorldPosition(*selected);
                selected->SetOccupiedFloorsDirty();
            }
        }
    }
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableMBs) {
        view->SetCollidersEnabled(true);
        EnableObstacle(*view);
    }
    m_currentPlaceableMB = nullptr;
    ObjectUpdated();
}

// The handle comes by reference and the members are emptied on the way, so pass a handle of your
// own, not m_currentPlaceableMB itself: it would be empty by the time the view is destroyed.
void TilePlaceableControllerMB::ReleasePlaceable(const Handle<TilePlaceableMB>& placeableMB) {
    if (!placeableMB) {
        return;
    }
    std::erase(m_tilePlaceableMBs, placeableMB);
    if (m_currentPlaceableMB == placeableMB) {
        m_currentPlaceableMB = nullptr;
    }
    if (m_shopCounterObject == placeableMB) {
        m_shopCounterObject = nullptr;
    }
    // Must precede the destruction, since the tiles to mark are read from the view's edited copy.
    placeableMB->SetOccupiedFloorsDirty();
    placeableMB->Owner()->Destroy();
}

void TilePlaceableControllerMB::TilePlaceableMB_OnTouchUpQuick(ShopDraggableMB& draggable) {
    // With a piece in hand, taps are handled by LateUpdate and RaycastClick, which settle the old
    // piece before choosing another.
    if (m_currentPlaceableMB) {
        return;
    }
    m_comingFromMenu = false;
    SelectPlaceable(Cast<TilePlaceableMB>(&draggable));
}

void TilePlaceableControllerMB::LateUpdate() {
    if (!m_currentPlaceableMB) {
        return;
    }
    if (m_currentPlaceableMB->IsDragging()) {
        // A drag voids the press that began it, so letting go is not taken for a click.
        m_mouseDown = false;
        return;
    }
    // While buying, a click elsewhere neither changes the selection nor closes the controls.
    if (m_isBuying) {
        return;
    }
    const Pointers& pointers = Input::Raw();
    if (pointers.WentDown() && !EventSystemController::IsPointerOverUI()) {
        m_mouseDown = true;
        m_mouseDownPos = pointers.Position();
        m_clickTimer = 0;
    } else if (m_mouseDown && pointers.WentUp()) {
        m_mouseDown = false;
        // A click is short and nearly still. From (100,100) to (103,103) is about 4.2 and counts;
        // to (103,104) is exactly 5 and does not.
        if (m_clickTimer < m_clickTime && glm::distance(pointers.Position(), m_mouseDownPos) < 5 &&
            !EventSystemController::IsPointerOverUI()) {
            RaycastClick();
        }
    }
    if (m_mouseDown) {
        m_clickTimer += FrameTime::Delta();
    }
}

void TilePlaceableControllerMB::RaycastClick() {
    // SelectPlaceable left just the selected piece's colliders on, and without this the ray would
    // miss the others.
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableMBs) {
        view->SetCollidersEnabled(true);
    }
    const Handle<Camera> camera = TargetCamera::Instance() ? TargetCamera::Instance()->GetCamera() : SceneCamera();
    const Ray ray = camera->ScreenRay(Input::Raw().Position());
    for (const RaycastHit& hit : Collider::RaycastAll(ray, TilePlaceableMB::ShopObjectLayer)) {
        const Handle<TilePlaceableMB> view = hit.collider->FindInParents<TilePlaceableMB>();
        if (!view) {
            continue;
        }
        if (view != m_currentPlaceableMB) {
            // Settles the old piece, possibly by sending its move, before SelectPlaceable
            // overwrites the selection.
            DeselectPlaceable(true);
            m_comingFromMenu = false;
            SelectPlaceable(view);
        }
        return;
    }
    // No furniture was hit, so a click on empty floor ends the editing.
    HideControls(true);
}

void TilePlaceableControllerMB::StartDraggingShopObject(ShopDraggableMB& draggable) {
    const Handle<TilePlaceableMB> view = Cast<TilePlaceableMB>(&draggable);
    if (view != m_currentPlaceableMB) {
        return;
    }
    UpdateSelectOffset(*view);
    view->EnableShadow(false);
}

void TilePlaceableControllerMB::CursorPositionUpdate(Point offsetAdjustedCursorPos) {
    if (!m_currentPlaceableMB) {
        return;
    }
    // Marks the tiles being left, and the second call those now covered. Just the edited copy
    // moves; the logic object stays put until the server has answered.
    m_currentPlaceableMB->SetOccupiedFloorsDirty();
    m_currentPlaceableMB->EditPlaceable->SetPosition(offsetAdjustedCursorPos);
    m_currentPlaceableMB->SetOccupiedFloorsDirty();
    SetPlaceableWorldPosition(*m_currentPlaceableMB);
}

// Letting go sends nothing to the server. The new position stays in the edited copy until the
// piece is placed or deselected.
void TilePlaceableControllerMB::StopDraggingShopObject(ShopDraggableMB& draggable) {
    const Handle<TilePlaceableMB> view = Cast<TilePlaceableMB>(&draggable);
    SelectOffset = {};
    SetPlaceableWorldPosition(*view);
    view->EnableShadow(true);
    // Played after the view has been positioned, so the effect appears where the piece came to
    // rest.
    ParticleManager::PlayParticle(m_placeObjectParticle, view->GetTransform()->Position());
    SoundManager::Play(m_placingFurnitureSound);
}

void TilePlaceableControllerMB::RotateObject(int direction) {
    if (!m_currentPlaceableMB) {
        return;
    }
    TilePlaceableMB& view = *m_currentPlaceableMB;
    // Marks the tiles covered before the turn, which can no longer be worked out once the
    // orientation has changed.
    view.SetOccupiedFloorsDirty();
    const Ref<TilePlaceable> edit = view.EditTile();
    Point pivot;
    bool first = true;
    for (const Point local : edit->GetLocalOccupiedTiles()) {
        // Takes the largest x and y separately, so the pivot need not be an occupied tile: (0,0),
        // (1,0) and (0,1) give (1,1).
        pivot = first ? local : Point(std::max(pivot.x, local.x), std::max(pivot.y, local.y));
        first = false;
    }
    const Point before = edit->GetTranslatedPoint(pivot);
    // Wraps both ways through the four orientations: 3 plus 1 becomes 0, and 0 minus 1 becomes 3.
    edit->SetOrientation(static_cast<ShopOrientation>(
        EngineMath::PositiveModulus(static_cast<int>(edit->Orientation()) + direction, 4)));
    const Point after = edit->GetTranslatedPoint(pivot);
    // Shifts by half of the pivot's travel so that the piece seems to turn in place. If the pivot
    // goes from (7,5) to (5,7), the shift is (1,-1) and it ends at (6,6).
    CursorPositionUpdate(edit->Position() + (before - after) / 2);
    SetPlaceableWorldRotation(view);
    SetPlaceableWorldPosition(view);
    ObjectUpdated();
}

// The argument affects whether the place and buy buttons react; which buttons are visible follows
// from the selection and the buy state.
void TilePlaceableControllerMB::UpdateUI(bool canPlace) {
    const bool selected = static_cast<bool>(m_currentPlaceableMB);
    const Ptr<const ShopObjectData> object =
        selected ? BaseData<ShopObjectData>::GetInstanceOrDefault(m_currentPlaceableMB->LogicPlaceable->BasePlaceableId)
                 : nullptr;
    m_placeCurrentButton->SetInteractable(canPlace);
    m_buyCurrentButton->SetInteractable(canPlace);
    SetShown(m_removeCurrentButton, selected && !m_isBuying && object && object->canRemove);
    SetShown(m_placeCurrentButton, selected && !m_isBuying);
    SetShown(m_buyCurrentButton, selected && m_isBuying);
    SetShown(m_rotateCurrentButton, selected);
    SetShown(m_cancelButton, selected);
    // Needs no test of the selection, because DeselectPlaceable clears the upgrade data.
    SetShown(m_upgradeCurrentButton, m_upgradableShopObject && !m_isBuying);
}

void TilePlaceableControllerMB::HideControlsInternal(bool /*callStateChangeEvents*/) {
    // The buy state lasts only as long as the controls: a purchase left behind is dropped, and said to be.
    EndBuyState(true);
    // With the check, so closing the controls sends a pending move or releases a piece that was
    // never placed.
    DeselectPlaceable(true);
    m_targetObjectText->SetText("");
}

void TilePlaceableControllerMB::OnBackButtonBehaviourClicked() {
    if (WindowManager::IsShowing() || CutsceneIsPlaying()) {
        return;
    }
    if (m_currentPlaceableMB && m_currentPlaceableMB->IsDragging()) {
        // The drag is ended while the view still exists, since closing the controls may destroy
        // it.
        m_currentPlaceableMB->CancelDrag();
    }
    if (m_isBuying) {
        CancelBuy();
    } else {
        HideControls(true);
    }
}

} // namespace Velmor
