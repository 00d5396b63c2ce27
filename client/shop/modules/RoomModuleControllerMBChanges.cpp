// The room controller's changes to the floor: a new room bought and placed, a room moved or taken away.
#include "client/designdata/shop/ShopLayoutScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/menus/ShopModuleMenu.h"
#include "client/shop/modules/PlacedModuleMB.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/shop/skins/FlooringControllerMB.h"
#include "client/shop/skins/WallpaperControllerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

/// How long input waits for the server's answer to a change of the floor.
constexpr float InputLockSeconds = 3;

} // namespace

// Ends the edit in hand first, then builds a module that is in no grid yet, gives it a starting
// place and hands its view to SelectModule. From there it is dragged and turned like a standing
// room, until BuyCurrent or CancelPlace settles it.
void RoomModuleControllerMB::StartEditingNewModule(Ptr<const RoomModuleScriptable> asset) {
    if (m_currentModuleMB) {
        DeselectModule(true);
    }
    // Must be set before SelectModule, which reads it to skip the search for furniture, and passes
    // on to UpdateUI, which reads it to show the buy button instead of the place and remove
    // buttons.
    m_isBuying = true;
    const Ref<PlacedModule> module =
        PlacedShopObject::CreatePlaceable<PlacedModule>(asset->GetBaseData()->Id, {0, 0}, ShopOrientation::Up);
    ChooseStartPlace(*module);
    const Handle<PlacedModuleMB> view = CreateModule(module);
    // SelectModule switches edit renderers through m_placedModuleMBs, and a bought view joins that
    // list in ApplyPlacement, so its own are switched on here.
    view->EnableEditRenderers(true);
    view->SetWallsEnabled(false);
    SelectModule(view);
    if (TargetCamera::Instance()) {
        TargetCamera::Instance()->MoveToTarget(view->GetTransform()->Position(), {.saveCurrentValues = true,
                                                                                  .waitUntilCanMove = true,
                                                                                  .tilt = m_cameraTilt,
                                                                                  .stayAtCurrentYPos = true,
                                                                                  .enableControllerAfterMove = true,
                                                                                  .waitUntilCanMoveSeconds = 0});
    }
}

// Tries the free walls from the nearest to the door outwards and stops at the first spot and
// orientation that the grid accepts. The result is left in the module itself, since each try
// overwrites its position and orientation.
void RoomModuleControllerMB::ChooseStartPlace(PlacedModule& module) const {
    std::optional<Point> door;
    for (const auto& [point, tile] : *TileMBs()) {
        if (tile->IsDoorTile) {
            door = point;
            break;
        }
    }
    // The walls are copied because the sort below would otherwise reorder the grid's own
    // collection.
    std::vector<RoomWall> walls(m_shopGrid->wallGrid->availableWalls.begin(),
                                m_shopGrid->wallGrid->availableWalls.end());
    // Without a door tile in the registry, distances are measured from the default point.
    const Point from = door.value_or(Point());
    // The sort is stable, so walls equally far from the door keep the order the grid gave them and
    // the same floor gives the same choice.
    std::ranges::stable_sort(walls, {},
                             [&](const RoomWall& wall) { return Point::Distance(wall.tilePlacement, from); });
    for (const RoomWall& wall : walls) {
        const Point tile = wall.tilePlacement;
        Point candidate = tile;
        // The candidate is the tile that the wall's orientation leads to. For a wall at (4, 2), Up
        // tries (4, 3), Right (5, 2) and Left (3, 2), while Down stays on (4, 2).
        switch (wall.orientation) {
            case ShopOrientation::Up: candidate = tile + Point(0, 1); break;
            case ShopOrientation::Right: candidate = tile + Point(1, 0); break;
            case ShopOrientation::Left: candidate = tile - Point(1, 0); break;
            case ShopOrientation::Down: break;
        }
        for (const ShopOrientation orientation : TileSides) {
            module.SetOrientation(orientation);
            module.SetPosition(candidate);
            if (m_shopGrid->CanPlace(&module, PlaceableType::Module)) {
                return;
            }
        }
    }
    // Nothing fitted, so the module is put over the start module without a check. This also undoes
    // the last failed try, which would otherwise remain in the module.
    module.SetOrientation(ShopOrientation::Up);
    module.SetPosition(m_shopGrid->moduleGrid->startModule->Position());
}

// Sends the purchase and lets go of the room at once; the view stays in the scene and waits for
// ApplyPlacement.
void RoomModuleControllerMB::BuyCurrent() {
    if (!m_currentModuleMB || !m_isBuying) {
        return;
    }
    PlaceModule(m_currentModuleMB);
    m_isBuying = false;
    // The argument has to be false. The module is not in the grid until the answer comes, so true
    // would destroy the view that the pending answer is to use. Emptying the selection also stops
    // dragging and turning from altering the edit object that was sent.
    DeselectModule(false);
    UpdateUI(false);
}

// Sends the purchase if the edited place is acceptable and returns whether it was sent, not
// whether the room stands. The grid and the inventory change later, in _placeModuleServer.
bool RoomModuleControllerMB::PlaceModule(const Handle<PlacedModuleMB>& moduleMB) {
    const Ref<PlacedModule> edit = moduleMB->EditModule();
    if (!m_tilePlaceableMBsOnModule.empty() || !m_tilePlaceableMBsExtendingIntoModule.empty() ||
        !ShopGridLogic::CanAffordModule(edit, *m_inventory) ||
        !m_shopGrid->CanPlace(edit.Get(), PlaceableType::Module, moduleMB->LogicPlaceable.Get())) {
        return false;
    }
    m_moduleMBInProcess = moduleMB;
    EventSystemController::StartDisableInputTimer(InputLockSeconds);
    // The callback holds the controller, the view and the edit object, since the selection may be
    // gone by then. The same edit object is afterwards put into the grid.
    ShopGridValidationWrapper::PlacePlaceable(*edit, [self = Keep(this), moduleMB, edit](const BaseResponse& response) {
        _placeModuleServer(response, self, moduleMB, edit);
    });
    return true;
}

void RoomModuleControllerMB::_placeModuleServer(const BaseResponse& /*response*/,
                                                const Ref<RoomModuleControllerMB>& self,
                                                const Handle<PlacedModuleMB>& moduleMB, const Ref<PlacedModule>& edit) {
    EventSystemController::ClearDisableInputTimer();
    ShopGridSaveData& shop = SaveData<ShopGridSaveData>::Instance();
    PlayerSave& save = SaveManager::SaveInstance();
    ShopGridLogic::PlaceModule(
        edit, *shop.ShopGrid, *shop.furnitureInventory, *SaveData<ResourceSaveData>::Instance().inventory,
        *SaveData<MissionSaveData>::Instance().MissionContainer, ClaimMissionRewardParameters(save));
    // The save has already changed at this point. What follows touches only views, which are left
    // alone if the controller has gone from the scene meanwhile.
    if (self->IsAlive()) {
        self->ApplyPlacement(moduleMB, edit);
    }
}

// Turns the bought view into an ordinary placed one. If the view no longer exists, only the shared
// refresh at the end runs.
void RoomModuleControllerMB::ApplyPlacement(const Handle<PlacedModuleMB>& moduleMB, const Ref<PlacedModule>& placed) {
    if (moduleMB) {
        m_placedModuleMBs.push_back(moduleMB);
        // The view needs two separate objects, one that stands in the grid and one to edit. The
        // placed object was the edit one until now, so the two change roles. Assigning it to
        // LogicPlaceable alone would leave both pointing at the same object, and the next drag
        // would move the room in the grid directly.
        moduleMB->EditPlaceable = std::exchange(moduleMB->LogicPlaceable, placed);
        // The object that has just become the edit one still has its earlier place, so it is
        // brought to where the room now stands.
        moduleMB->ResetToOrgOrientationAndPos();
        moduleMB->UpdateTilePositions();
        MarkAllModulesDirty();
        GenerateTileDictFromModules();
        UpdateWorldTilePositions(*moduleMB);
        // BuyCurrent has normally let go already. If another room has been picked up since, that
        // selection is kept.
        if (moduleMB == m_currentModuleMB) {
            DeselectModule(false);
        }
    }
    AfterConfirmedChange();
}

// Confirms the move of a standing room. An unmoved room sends nothing and is simply let go.
void RoomModuleControllerMB::PlaceCurrent() {
    if (!m_currentModuleMB) {
        return;
    }
    MoveModule(m_currentModuleMB);
    // MoveModule has just been called, and the grid keeps the old place until the answer. With
    // true, DeselectModule would call it again and could send the same move twice.
    DeselectModule(false);
    UpdateUI(false);
}

// Sends the move of a standing room and returns whether it was sent. It refuses an unchanged
// place, furniture that reaches over the room's edge in either direction, a new place the grid
// rejects, and a room the grid cannot give up at its old place. Furniture standing wholly on the
// room is no obstacle, as it travels along. DeselectModule relies on false to put the view back.
bool RoomModuleControllerMB::MoveModule(const Handle<PlacedModuleMB>& moduleMB) {
    const Ref<PlacedModule> edit = moduleMB->EditModule();
    const Ref<PlacedModule> logic = moduleMB->LogicModule();
    if ((edit->Position() == logic->Position() && edit->Orientation() == logic->Orientation()) ||
        !m_tilePlaceableMBsExtendingOutOfModule.empty() || !m_tilePlaceableMBsExtendingIntoModule.empty() ||
        !m_shopGrid->CanPlace(edit.Get(), PlaceableType::Module, logic.Get()) ||
        !m_shopGrid->CanRemove(Ref<PlacedShopObject>(logic), PlaceableType::Module)) {
        return false;
    }
    m_moduleMBInProcess = moduleMB;
    EventSystemController::StartDisableInputTimer(InputLockSeconds);
    // The places are taken as values now, because the edit object can change before the answer.
    // The old position is what _moveModuleServer uses to name the room in the grid.
    const Point from = logic->Position();
    const Point to = edit->Position();
    const ShopOrientation orientation = edit->Orientation();
    ShopGridValidationWrapper::MovePlaceable(
        from, to, orientation, PlaceableType::Module,
        [self = Keep(this), moduleMB, from, to, orientation](const BaseResponse& response) {
            _moveModuleServer(response, self, moduleMB, from, to, orientation);
        });
    return true;
}

void RoomModuleControllerMB::_moveModuleServer(const BaseResponse& /*response*/,
                                               const Ref<RoomModuleControllerMB>& self,
                                               const Handle<PlacedModuleMB>& moduleMB, Point from, Point to,
                                               ShopOrientation orientation) {
    EventSystemController::ClearDisableInputTimer();
    ShopGridSaveData& shop = SaveData<ShopGridSaveData>::Instance();
    ShopGridLogic::MoveModule(from, to, orientation, *shop.ShopGrid, *shop.furnitureInventory,
                              *SaveData<ResourceSaveData>::Instance().inventory->resourceLimitContainer);
    if (self->IsAlive()) {
        self->ApplyMove(moduleMB);
    }
}

// The grid already holds the new place when this runs, so resetting the view to its logic module
// settles it there rather than sending it back.
void RoomModuleControllerMB::ApplyMove(const Handle<PlacedModuleMB>& moduleMB) {
    if (moduleMB) {
        moduleMB->ResetToOrgOrientationAndPos();
        UpdateWorldTilePositions(*moduleMB);
        MarkAllModulesDirty();
        GenerateTileDictFromModules();
        if (moduleMB == m_currentModuleMB) {
            DeselectModule(false);
        }
    }
    // Stands outside the check for the view, so the furniture is brought up to date with the grid
    // even if the room's view is gone.
    m_tilePlaceableController->UpdateLogicPlaceables();
    AfterConfirmedChange();
}

// Removes a standing room through RemoveModule, while a room that is still being bought is merely
// dropped, since there is nothing in the grid to remove.
void RoomModuleControllerMB::RemoveCurrent() {
    if (const Handle<PlacedModuleMB> selected = m_currentModuleMB) {
        if (m_shopGrid->IsExistingPlaceable(selected->LogicPlaceable)) {
            // The room may have been dragged or turned since it was selected, but the grid knows
            // it only at its standing place. View and furniture go back there first: for a room
            // dragged from (4, 3) to (7, 3), the removal must name (4, 3). The copy keeps the
            // dragged place, from which SetModuleWorldPosition works out where the furniture stood
            // on the room.
            const Ref<PlacedShopObject> before = selected->EditPlaceable->CopyPlaceable();
            selected->ResetToOrgOrientationAndPos();
            SetModuleWorldPosition(*selected, *Cast<PlacedModule>(before));
            selected->SetTilesDirty();
            RemoveModule(selected->EditPlaceable->Position());
        } else {
            DeselectModule(true);
        }
    }
    UpdateUI(false);
}

// Marks the view of the given piece and moves the camera to it. The message is shown even if no
// view belongs to the piece.
void RoomModuleControllerMB::PointAtBlockingPiece(const Ref<PlacedShopObject>& piece, std::string_view message) {
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableController->TilePlaceableMBs()) {
        if (view->LogicPlaceable == piece) {
            PromptManager::AddPrompt(view, {.lifeTime = 3});
            if (TargetCamera::Instance()) {
                TargetCamera::Instance()->MoveToTarget(view->GetTransform()->Position(),
                                                       {.saveCurrentValues = true,
                                                        .tilt = m_cameraTilt,
                                                        .stayAtCurrentYPos = true,
                                                        .enableControllerAfterMove = true,
                                                        .waitUntilCanMoveSeconds = 0.5f});
            }
            break;
        }
    }
    TooltipManager::GlobalMessage(message, std::nullopt, 2, true);
}

// Checks the obstacles in turn and stops at the first, so the player is told of one at a time: a
// room that others depend on, furniture on it that may not be removed, then furniture reaching in
// from a neighbouring room. Removable furniture on the room does not block it.
void RoomModuleControllerMB::RemoveModule(Point tile) {
    if (!ShopGridLogic::CanRemoveModule(tile, *m_shopGrid)) {
        TooltipManager::GlobalMessage(TooltipLocalizations::CantMoveConnectingModule(), std::nullopt, 2, true);
        return;
    }
    const Ref<PlacedModule> module = Cast<PlacedModule>(m_shopGrid->GetPlaceableOnTile(tile, PlaceableType::Module));
    for (const Ref<TilePlaceable>& piece : ShopGridLogic::GetObjectsPlacedOnModule(module, *m_shopGrid)) {
        const Ptr<const ShopObjectData> design = BaseData<ShopObjectData>::GetInstanceOrDefault(piece->BasePlaceableId);
        // A piece without design data does not block the removal.
        if (design && !design->canRemove) {
            PointAtBlockingPiece(piece, TooltipLocalizations::ObjectsCantBeRemoved());
            return;
        }
    }
    const PlacedShopObjects reaching =
        ShopGridLogic::GetObjectsOnConnectedModulesExtendingIntoThisModule(module, *m_shopGrid);
    if (!reaching.empty()) {
        PointAtBlockingPiece(reaching.front(), TooltipLocalizations::ObjectsExtendingIntoRoom());
        return;
    }
    // The view is taken from the selection, not looked up by tile, so the tile must belong to the
    // selected room; ApplyRemoval destroys this view.
    const Handle<PlacedModuleMB> view = m_currentModuleMB;
    m_moduleMBInProcess = view;
    EventSystemController::StartDisableInputTimer(InputLockSeconds);
    const Point position = module->Position();
    ShopGridValidationWrapper::RemovePlaceable(tile, PlaceableType::Module,
                                               [self = Keep(this), view, position](const BaseResponse& response) {
                                                   _removeModule(response, self, view, position);
                                               });
}

void RoomModuleControllerMB::_removeModule(const BaseResponse& /*response*/, const Ref<RoomModuleControllerMB>& self,
                                           const Handle<PlacedModuleMB>& moduleMB, Point position) {
    EventSystemController::ClearDisableInputTimer();
    ShopGridSaveData& shop = SaveData<ShopGridSaveData>::Instance();
    // Returns the objects that went with the room, which ApplyRemoval needs to find the furniture
    // views to destroy.
    const RemovedModule removed = ShopGridLogic::RemoveModule(position, *shop.ShopGrid, *shop.furnitureInventory,
                                                              *SaveData<ResourceSaveData>::Instance().inventory);
    Log::Info("Put decorations back into inventory when removing module");
    for (const Ref<PlacedShopObject>& object : removed.shopObjects) {
        Log::Info(Format("   - {0}: {1}", object->GetPlaceableType(), object->BasePlaceableId));
    }
    if (self->IsAlive()) {
        self->ApplyRemoval(moduleMB, removed.shopObjects);
    }
}

void RoomModuleControllerMB::ApplyRemoval(const Handle<PlacedModuleMB>& moduleMB, const PlacedShopObjects& removed) {
    m_tilePlaceableController->DestroyPlaceables(removed);
    // Deselecting comes before DestroyModule because it still calls the selected view. The
    // furniture views are already destroyed by now, which is why DeselectModule tests each handle
    // before clearing its tint.
    if (moduleMB == m_currentModuleMB) {
        DeselectModule(false);
    }
    if (moduleMB) {
        DestroyModule(moduleMB);
    }
    // The registry is rebuilt after the view is destroyed, so that it does not keep the removed
    // room's tiles.
    GenerateTileDictFromModules();
    MarkAllModulesDirty();
    AfterConfirmedChange();
}

// The common end of placing, moving and removing.
void RoomModuleControllerMB::AfterConfirmedChange() {
    ObjectUpdated();
    UpdateShopSkins();
    UpdateUI(false);
    EditingStateChanged();
    // While a room is in hand the floor colours stay off, as SelectModule cleared them, so they
    // return only without a selection.
    if (!m_currentModuleMB && ControlsShown()) {
        SetFloorColors();
    }
}

void RoomModuleControllerMB::CancelPlace() {
    if (m_isBuying) {
        // Read before DeselectModule, which destroys the view of a room that was never placed.
        // Zero stands for no room, and ReshowModuleMenu then refreshes no item.
        const int moduleId = m_currentModuleMB ? m_currentModuleMB->LogicPlaceable->BasePlaceableId : 0;
        m_isBuying = false;
        DeselectModule(true);
        ReshowModuleMenu(moduleId);
    } else {
        DeselectModule(true);
    }
    UpdateUI(false);
}

void RoomModuleControllerMB::ShowModuleMenu() {
    WindowManager::Show<ShopModuleMenu>([self = Keep(this)](ShopModuleMenu& menu) {
        menu.Setup([self](Ptr<const RoomModuleScriptable> asset) {
            // The menu calls back later, when a room is picked, and the controller may have left
            // the scene by then.
            if (self->IsAlive()) {
                self->StartEditingNewModule(std::move(asset));
            }
        });
    });
}

void RoomModuleControllerMB::ReshowModuleMenu(int moduleId) {
    // Brings back the menu that already exists and creates none, so without one the cancelled
    // purchase just ends.
    const Handle<ShopModuleMenu> menu = WindowManager::GetExistingWindow<ShopModuleMenu>(false);
    if (!menu) {
        return;
    }
    WindowManager::ShowExisting(menu, false);
    if (moduleId != 0) {
        if (const Ptr<const Ptr<const RoomModuleScriptable>> asset =
                RoomModuleScriptable::Instances.TryGetValue(moduleId)) {
            menu->RefreshSpecificItem(*asset);
        }
    }
}

} // namespace Velmor
