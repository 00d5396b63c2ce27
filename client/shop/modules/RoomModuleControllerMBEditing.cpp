// The room in hand: selected, dragged, turned and let go, with the warnings of where it cannot go.
#include "client/frame/state/StateManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/modules/PlacedModuleMB.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/shop/skins/FlooringControllerMB.h"
#include "client/shop/skins/WallpaperControllerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "core/Format.h"
#include "engine/base/EngineMath.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

/// The state that says a module is in hand.
constexpr const char* EditingModuleState = "EDITING_MODULE";

/// How far a dragged module lifts the furniture on it, in tiles, as a draggable lifts itself.
constexpr float ModuleDragLift = 0.25f;

} // namespace

// Takes a room in hand: gathers the furniture that goes with it, then sets up camera, buttons and
// colliders. The view must exist, and an earlier selection must already be ended, since this does
// not settle it.
void RoomModuleControllerMB::SelectModule(const Handle<PlacedModuleMB>& moduleMB) {
    if (!StateManager::HasState(EditingModuleState)) {
        StateManager::AddState(EditingModuleState, true);
    }
    m_currentModuleMB = moduleMB;
    moduleMB->SetSelected(true);
    m_tilePlaceableMBsOnModule.clear();
    m_tilePlaceableMBsExtendingOutOfModule.clear();
    // A module that is being bought stands on no furniture, wherever it starts.
    if (!m_isBuying) {
        // Reads the standing place in the grid, while the tiles below come from the edit object.
        // The two agree here because a room is selected before it is dragged.
        const PlacedShopObjects outOfBounds =
            ShopGridLogic::GetObjectsOnModuleOutOfBounds(moduleMB->LogicModule(), *m_shopGrid);
        for (const Point tile : moduleMB->EditModule()->GlobalOccupiedGridTileList()) {
            for (const Handle<TilePlaceableMB>& piece : m_tilePlaceableController->TilePlaceableMBs()) {
                // A piece belongs to the room that holds its own position, however far it reaches.
                // One positioned at (5, 2) that also covers (6, 2) is found through (5, 2) alone,
                // so it is listed once and never for the neighbour.
                if (piece->EditPlaceable->Position() == tile) {
                    m_tilePlaceableMBsOnModule.push_back(piece);
                    // A piece that reaches over the edge is put in both lists: it still travels
                    // with the room, but it bars the move.
                    if (std::ranges::find(outOfBounds, piece->LogicPlaceable) != outOfBounds.end()) {
                        m_tilePlaceableMBsExtendingOutOfModule.push_back(piece);
                    }
                    break;
                }
            }
        }
    }
    // Needs m_currentModuleMB, so it comes after the assignment above.
    UpdatePlaceablesExtendingIntoModule();
    if (!ControlsShown() && TargetCamera::Instance()) {
        TargetCamera::Instance()->MoveToTarget(moduleMB->GetTransform()->Position(), {.saveCurrentValues = true,
                                                                                      .tilt = m_cameraTilt,
                                                                                      .stayAtCurrentYPos = true,
                                                                                      .enableControllerAfterMove = true,
                                                                                      .minMoveDist = TileSize,
                                                                                      .waitUntilCanMoveSeconds = 0.5f});
    }
    UpdateSelectOffset(*moduleMB);
    UpdateObjectDrag();
    UpdateUI(false);
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        // The other rooms can be touched, apart from the starter module, whose colliders would lie
        // under everything else's selection.
        module->EnableColliders(module != moduleMB && module != StarterModule);
        module->EnableEditRenderers(module == moduleMB);
        module->SetFloorColors(std::nullopt);
    }
    // Covers the selected room in the cases the loop leaves out: the starter module itself, or a
    // bought room that is not yet among the placed ones.
    moduleMB->EnableColliders(true);
    ObjectUpdated();
}

// Lists furniture on neighbouring rooms that reaches into the selected one. It works from the
// standing place, so the list stays the same while the room is dragged. A room not yet in the grid
// gets an empty list, because the clearing comes before the early return.
void RoomModuleControllerMB::UpdatePlaceablesExtendingIntoModule() {
    m_tilePlaceableMBsExtendingIntoModule.clear();
    if (!m_currentModuleMB || !m_shopGrid->IsExistingPlaceable(m_currentModuleMB->LogicPlaceable)) {
        return;
    }
    const PlacedShopObjects reaching = ShopGridLogic::GetObjectsOnConnectedModulesExtendingIntoThisModule(
        m_currentModuleMB->LogicModule(), *m_shopGrid);
    for (const Handle<TilePlaceableMB>& piece : m_tilePlaceableController->TilePlaceableMBs()) {
        if (std::ranges::find(reaching, piece->LogicPlaceable) != reaching.end()) {
            m_tilePlaceableMBsExtendingIntoModule.push_back(piece);
        }
    }
}

// Lets go of the room in hand. With true, an unplaced room is destroyed, and a standing one is
// either sent as a move or put back. With false the place is left as it is, for callers that have
// already sent a request or are handling its answer.
void RoomModuleControllerMB::DeselectModule(bool checkifModuleShouldBeMoved) {
    StateManager::RemoveState(EditingModuleState, true);
    if (const Handle<PlacedModuleMB> selected = m_currentModuleMB) {
        selected->SetTilesDirty();
        selected->SetSelected(false);
        if (checkifModuleShouldBeMoved) {
            if (!m_shopGrid->IsExistingPlaceable(selected->LogicPlaceable)) {
                m_currentModuleMB = nullptr;
                selected->Owner()->Destroy();
            } else if (!MoveModule(selected)) {
                // The move was refused or there was none. The copy is taken before the reset, as
                // the furniture's places on the room can only be worked out from where the room
                // was until now.
                const Ref<PlacedShopObject> before = selected->EditPlaceable->CopyPlaceable();
                selected->ResetToOrgOrientationAndPos();
                SetModuleWorldPosition(*selected, *Cast<PlacedModule>(before));
            }
        }
    }
    // The lists are cleared only here because MoveModule above reads them to refuse a move.
    // m_tilePlaceableMBsOnModule is kept until the next selection, so its handles may be empty by
    // the time they are used.
    for (const std::vector<Handle<TilePlaceableMB>>* pieces :
         {&m_tilePlaceableMBsExtendingOutOfModule, &m_tilePlaceableMBsExtendingIntoModule}) {
        for (const Handle<TilePlaceableMB>& piece : *pieces) {
            if (piece) {
                piece->SetColorTint(false);
            }
        }
    }
    m_tilePlaceableMBsExtendingOutOfModule.clear();
    m_tilePlaceableMBsExtendingIntoModule.clear();
    m_currentModuleMB = nullptr;
    ObjectUpdated();
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        module->EnableEditRenderers(module != StarterModule);
    }
    if (ControlsShown()) {
        SetFloorColors();
    }
}

// A tap picks up a room only when none is in hand, so it cannot drop an edit that is under way.
void RoomModuleControllerMB::ModuleOnTouchUpQuick(ShopDraggableMB& draggable) {
    if (m_currentModuleMB) {
        return;
    }
    // Must be cleared before SelectModule, which would otherwise skip the furniture on the room.
    m_isBuying = false;
    SelectModule(Cast<PlacedModuleMB>(&draggable));
}

void RoomModuleControllerMB::StartDraggingModule(ShopDraggableMB& draggable) {
    if (Cast<PlacedModuleMB>(&draggable) == m_currentModuleMB) {
        UpdateSelectOffset(draggable);
    }
}

// Moves the edit object and the views; the grid keeps the old place until the server's answer to
// MoveModule.
void RoomModuleControllerMB::CursorPositionUpdate(Point offsetAdjustedCursorPos) {
    if (!m_currentModuleMB) {
        return;
    }
    m_currentModuleMB->SetTilesDirty();
    // SetPosition changes the object in place, so a real copy is needed. A second reference would
    // show the new position, and the furniture would stay behind.
    const Ref<PlacedShopObject> before = m_currentModuleMB->EditPlaceable->CopyPlaceable();
    m_currentModuleMB->EditPlaceable->SetPosition(offsetAdjustedCursorPos);
    SetModuleWorldPosition(*m_currentModuleMB, *Cast<PlacedModule>(before));
}

void RoomModuleControllerMB::StopDraggingModule(ShopDraggableMB& draggable) {
    const Handle<PlacedModuleMB> view = Cast<PlacedModuleMB>(&draggable);
    SelectOffset = {};
    for (const Handle<TilePlaceableMB>& piece : m_tilePlaceableMBsOnModule) {
        if (piece) {
            Vector3 position = piece->GetTransform()->Position();
            piece->GetTransform()->SetPosition({position.x, 0, position.z});
        }
    }
    // Old and new module are the same here, so no piece changes its tile or turn; the call just
    // sets room and furniture back on their exact grid places.
    SetModuleWorldPosition(*view, *view->EditModule());
}

// Puts the room's view at its edited place and carries the furniture along. The old module must
// describe the room as it was when the pieces were last placed. With the room facing Up and going
// from (4, 3) to (7, 3), a piece at (5, 3) has the local point (1, 0) and lands on (8, 3).
void RoomModuleControllerMB::SetModuleWorldPosition(PlacedModuleMB& moduleMB, const PlacedModule& oldModule) {
    const Ref<PlacedModule> edit = moduleMB.EditModule();
    // The grid's y runs along the world's z axis; height is the world's y.
    moduleMB.GetTransform()->SetPosition(
        {TileSize * static_cast<float>(edit->Position().x), 0, TileSize * static_cast<float>(edit->Position().y)});
    UpdateWorldTilePositions(moduleMB);
    const float lift = moduleMB.IsDragging() ? ModuleDragLift * TileSize : 0;
    for (const Handle<TilePlaceableMB>& piece : m_tilePlaceableMBsOnModule) {
        if (!piece) {
            continue;
        }
        const Point local = oldModule.GetLocalPoint(piece->EditPlaceable->Position());
        // Adds the room's own turn to the piece's. If the room goes from orientation 3 to 0 and
        // the piece has 1, the sum is 0 + 1 - 3 = -2, which wraps to 2: both have turned by one
        // step.
        const int turns = static_cast<int>(edit->Orientation()) +
                          static_cast<int>(piece->EditPlaceable->Orientation()) -
                          static_cast<int>(oldModule.Orientation());
        piece->EditPlaceable->SetPosition(edit->GetTranslatedPoint(local));
        piece->EditPlaceable->SetOrientation(static_cast<ShopOrientation>(EngineMath::PositiveModulus(turns, 4)));
        m_tilePlaceableController->SetPlaceableWorldRotation(*piece);
        m_tilePlaceableController->SetPlaceableWorldPosition(*piece);
        const Vector3 position = piece->GetTransform()->Position();
        // The height comes last, because SetPlaceableWorldPosition places the piece anew.
        piece->GetTransform()->SetPosition({position.x, lift, position.z});
    }
}

// Turns the room about its middle instead of its position tile, by following its far corner
// through the turn and shifting the room by half of the difference.
void RoomModuleControllerMB::RotateObject(int direction) {
    if (!m_currentModuleMB) {
        return;
    }
    const Ref<PlacedModule> edit = m_currentModuleMB->EditModule();
    const Ref<PlacedShopObject> before = edit->CopyPlaceable();
    m_currentModuleMB->SetTilesDirty();
    Point corner;
    bool first = true;
    for (const Point local : edit->GetLocalOccupiedTiles()) {
        // Starts from the first tile rather than the default point, which need not be one of the
        // room's tiles.
        corner = first ? local : Point(std::max(corner.x, local.x), std::max(corner.y, local.y));
        first = false;
    }
    const Point a = edit->GetTranslatedPoint(corner);
    edit->SetOrientation(static_cast<ShopOrientation>(
        EngineMath::PositiveModulus(direction + static_cast<int>(edit->Orientation()), 4)));
    const Point b = edit->GetTranslatedPoint(corner);
    // With the position at (4, 4), if the turn takes the corner from (6, 4) to (4, 2), the
    // difference is (2, 2) and the position becomes (5, 5). The middle of that three-tile row is
    // (5, 4) before and after.
    const Point position = edit->Position() + (a - b) / 2;
    // Turns the furniture before the shift. CursorPositionUpdate copies the room as already
    // turned, so without this call the pieces would keep their old orientation.
    SetModuleWorldPosition(*m_currentModuleMB, *Cast<PlacedModule>(before));
    CursorPositionUpdate(position);
    ObjectUpdated();
}

void RoomModuleControllerMB::HideWarnings() {
    for (const Handle<SceneObject>& warning : {m_objectsExtendingOutWarning, m_modulesNeedToConnectWarning,
                                               m_cantAffordModuleWarning, m_objectsExtendingIntoWarning}) {
        if (warning) {
            warning->SetActive(false);
        }
    }
}

// Shows the buttons that suit the state: buying, editing a standing room, or nothing in hand. The
// argument is the caller's view of the place and can only hold the buy and place buttons back,
// never enable them against the checks here.
void RoomModuleControllerMB::UpdateUI(bool canPlace) {
    const bool selected = static_cast<bool>(m_currentModuleMB);
    const auto show = [](const Handle<Button>& button, bool shown) {
        if (button && button->Owner()->IsActiveSelf() != shown) {
            button->Owner()->SetActive(shown);
        }
    };
    const bool affordable = selected && ShopGridLogic::CanAffordModule(m_currentModuleMB->EditModule(), *m_inventory);
    show(m_buyCurrentButton, selected && m_isBuying);
    if (selected && m_isBuying) {
        // The number is the count of the room's tiles, so a room of 2 by 3 shows 6.
        m_buyCurrentText->SetText(
            Format("<sprite name=floortile> {0}", m_currentModuleMB->EditModule()->GetLocalOccupiedTiles().size()));
    }
    show(m_removeCurrentButton, selected && !m_isBuying && m_currentModuleMB != StarterModule);
    show(m_placeCurrentButton, selected && !m_isBuying);
    show(m_rotateCurrentButton, selected);
    show(m_cancelButton, selected);
    show(m_backButton, !selected);
    show(m_moduleMenuButton, !selected);
    // The warnings are cleared first because UpdateCanPlaceWarnings only ever switches them on.
    HideWarnings();
    // The test for a selection has to come first, as UpdateCanPlaceWarnings uses the room in hand
    // without checking it.
    const bool mayGo = selected && UpdateCanPlaceWarnings();
    m_buyCurrentButton->SetInteractable(canPlace && affordable && mayGo);
    m_placeCurrentButton->SetInteractable(canPlace && mayGo);
}

// Returns whether the room may go where it is held and shows the reasons against it. It does not
// stop at the first, so several warnings can be visible together. It needs a room in hand.
bool RoomModuleControllerMB::UpdateCanPlaceWarnings() {
    const Ref<PlacedModule> edit = m_currentModuleMB->EditModule();
    const Ref<PlacedModule> logic = m_currentModuleMB->LogicModule();
    const bool moved = edit->Position() != logic->Position() || edit->Orientation() != logic->Orientation();
    bool result = true;
    if (m_isBuying && !ShopGridLogic::CanAffordModule(edit, *m_inventory)) {
        m_cantAffordModuleWarning->SetActive(true);
        result = false;
    }
    const auto warnOf = [&](const std::vector<Handle<TilePlaceableMB>>& pieces, const Handle<SceneObject>& warning) {
        if (pieces.empty()) {
            return;
        }
        for (const Handle<TilePlaceableMB>& piece : pieces) {
            if (piece) {
                // Set on each call in both directions, so the tint disappears again when the room
                // is dragged back to its old place.
                piece->SetColorTint(moved && !m_isBuying);
            }
        }
        if (moved) {
            warning->SetActive(true);
            result = false;
        }
    };
    warnOf(m_tilePlaceableMBsExtendingOutOfModule, m_objectsExtendingOutWarning);
    warnOf(m_tilePlaceableMBsExtendingIntoModule, m_objectsExtendingIntoWarning);
    // A standing room that has not moved needs no check of its place, so the place button stays
    // usable and simply lets go of it.
    if (!m_isBuying && !moved) {
        return result;
    }
    // A bought room only has to fit. A standing one must also be removable from its old place, the
    // same two checks that MoveModule makes before sending.
    const bool connects = m_isBuying ? m_shopGrid->CanPlace(edit.Get(), PlaceableType::Module)
                                     : m_shopGrid->CanPlace(edit.Get(), PlaceableType::Module, logic.Get()) &&
                                           m_shopGrid->CanRemove(Ref<PlacedShopObject>(logic), PlaceableType::Module);
    if (!connects) {
        m_modulesNeedToConnectWarning->SetActive(true);
        return false;
    }
    return result;
}

} // namespace Velmor
