/*
 * Opens and shuts the edit canvas and repaints the tiles while an object is being moved. Setup
 * binds the save's grid and hands the controllers three callbacks, by which a mode reports that
 * its controls, the editing state or its object changed. OnShopControllerVisibilityChange keeps
 * the reporting mode in m_currentController, on which UpdateUI and UpdateGridVisuals then rely.
 * UpdateGridVisuals first resets dirty tiles, then lets TintTiles mark what the object in edit
 * covers, and passes the verdict back to the mode. Setup has to come before any repaint, because
 * m_shopGrid is bound there.
 */
#include "client/shop/grid/ShopGridManagerMB.h"

#include "client/frame/state/StateManager.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/menus/ShopSkinMenu.h"
#include "client/shop/modules/PlacedModuleMB.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/shop/skins/FlooringControllerMB.h"
#include "client/shop/skins/WallpaperControllerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/CutscenePlayer.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"

namespace Velmor {

void ShopGridManagerMB::Describe(Type<ShopGridManagerMB>& type) {
    using Manager = ShopGridManagerMB;
    type.Base<StateBehaviour>()
        .Field("m_tileSize", &Manager::m_tileSize)
        .Field("m_camera", &Manager::m_camera)
        .Field("m_gridPlaneObject", &Manager::m_gridPlaneObject)
        .Field("m_shopEditButton", &Manager::m_shopEditButton)
        .Field("m_canvasParent", &Manager::m_canvasParent)
        .Field("m_tilePlaceableController", &Manager::m_tilePlaceableController)
        .Field("m_floorControllerMB", &Manager::m_floorControllerMB)
        .Field("m_wallPaperControllerMB", &Manager::m_wallPaperControllerMB)
        .Field("m_roomModuleControllerMB", &Manager::m_roomModuleControllerMB)
        .Field("m_highlightedColor", &Manager::m_highlightedColor)
        .Field("m_cantPlaceColor", &Manager::m_cantPlaceColor)
        .Operation("ShowControlsFromUI", &Manager::ShowControlsFromUI)
        .Operation("HideControlsFromUI", &Manager::HideControlsFromUI)
        .Operation("ShopSkinMenuButtonClicked", &Manager::ShopSkinMenuButtonClicked);
}

void ShopGridManagerMB::OnWake() {
    // The entry stands for the edit canvas: it comes and goes with it.
    m_addStateWhenEnabled = false;
    StateBehaviour::OnWake();
}

Routine ShopGridManagerMB::Setup() {
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &ShopGridManagerMB::OnBackButtonClicked);
    ShopGridSaveData& shop = SaveData<ShopGridSaveData>::Instance();
    m_shopGrid = shop.ShopGrid;
    m_furnitureInventory = shop.furnitureInventory;
    // Read once: if the plane object moves later, this plane and the copies given to the
    // controllers stay as they were.
    m_gridPlane = {m_gridPlaneObject->Up(), m_gridPlaneObject->Position()};
    const Handle<ShopGridManagerMB> self = this;
    // The callbacks hold a handle and test it before use, so a call that comes after the manager
    // is gone does nothing.
    const auto visibility = [self](ShopControllerMB* controller, ControlsVisibility change) {
        if (self) {
            self->OnShopControllerVisibilityChange(controller, change);
        }
    };
    const auto editing = [self] {
        if (self) {
            self->InvokeEditingChanged();
        }
    };
    const auto updated = [self] {
        if (self) {
            self->UpdateGridVisuals();
        }
    };
    for (const Handle<ShopControllerMB>& controller :
         {Handle<ShopControllerMB>(m_tilePlaceableController), Handle<ShopControllerMB>(m_floorControllerMB),
          Handle<ShopControllerMB>(m_wallPaperControllerMB), Handle<ShopControllerMB>(m_roomModuleControllerMB)}) {
        controller->Setup(m_camera, m_gridPlane, m_tileSize, visibility, editing, updated);
    }
    co_await NextFrame();
    // Setup ends once the shop counter exists and neither skin controller is still updating
    // textures. The predicate goes through self and ends the wait if the manager goes away
    // meanwhile.
    co_await Until([self] {
        return !self ||
               (self->m_tilePlaceableController->ShopCounterObject() && !self->m_floorControllerMB->UpdatingTextures &&
                !self->m_wallPaperControllerMB->UpdatingTextures);
    });
}

bool ShopGridManagerMB::IsEditing() const {
    return m_canvasParent->IsActiveSelf();
}

void ShopGridManagerMB::OnShopControllerVisibilityChange(ShopControllerMB* controller, ControlsVisibility change) {
    // Null when the call comes from ShowControlsFromUI or HideControlsFromUI; edit mode is then
    // open or closing with no mode chosen, and UpdateUI does nothing.
    m_currentController = controller;
    std::optional<bool> editRenderersEnabled = change.editRenderersEnabled;
    // The canvas changes just when it differs from the request. With the canvas shut, visible =
    // true opens it; with it open, a second mode showing its controls merely notifies and
    // refreshes. An open canvas and visible = false close it if hideThisIfPossible is set, and
    // otherwise leave it open for the next choice.
    if (IsEditing() != change.visible) {
        if (change.visible) {
            StateManager::AddState(GetStateString(), change.callStateChangeEvents);
            m_canvasParent->SetActive(true);
            // This has to follow SetActive: the event carries IsEditing(), which reads the canvas,
            // so raising it earlier would report the old state.
            InvokeEditingChanged();
            UpdateUI(false);
        } else if (change.hideThisIfPossible) {
            if (const Handle<TargetCamera>& target = TargetCamera::Instance()) {
                target->ResetTilt(true);
            }
            // Closing edit mode takes the edit look off the tiles even if the caller left the
            // option empty.
            editRenderersEnabled = false;
            StateManager::RemoveState(GetStateString(), change.callStateChangeEvents);
            m_canvasParent->SetActive(false);
            InvokeEditingChanged();
        } else {
            InvokeEditingChanged();
        }
    } else {
        InvokeEditingChanged();
        if (change.visible) {
            UpdateUI(false);
        }
    }
    if (editRenderersEnabled) {
        for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
            tile->SetEditRendererActive(*editRenderersEnabled);
        }
    }
}

void ShopGridManagerMB::InvokeEditingChanged() {
    OnEditingStateChanged.Raise(IsEditing());
}

void ShopGridManagerMB::UpdateUI(bool canPlace) {
    if (m_currentController) {
        m_currentController->UpdateUI(canPlace);
    }
}

// Resetting comes before tinting, or the reset would wipe the fresh tint. A tile that is not
// marked dirty is skipped, so whatever moves an object must mark the tiles it leaves, or this pass
// leaves their old tint standing.
void ShopGridManagerMB::UpdateGridVisuals() {
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        if (tile->WallsAreDirty) {
            // The plan decides which sides show, which also hides a wall that TintTiles showed for
            // a decoration but that is not among the available ones.
            for (const ShopOrientation side : TileSides) {
                tile->SetWallVisibility(m_shopGrid->wallGrid->availableWalls.contains(RoomWall(point, side)), side);
            }
            tile->WallsAreDirty = false;
        }
        if (tile->FloorIsDirty) {
            tile->ResetFloorColor();
            tile->FloorIsDirty = false;
        }
    }
    const Ptr<PlacedShopObject> inEdit = m_currentController ? m_currentController->PlacedShopObjectInEdit() : nullptr;
    // With nothing in edit this stays false, and the mode's UI is told that nothing can be placed.
    bool canPlace = false;
    if (inEdit) {
        canPlace = TintTiles(*inEdit, m_shopGrid->CanPlace(inEdit, inEdit->GetPlaceableType(),
                                                           m_currentController->PlacedLogicObject()));
    }
    UpdateUI(canPlace);
}

bool ShopGridManagerMB::TintTiles(PlacedShopObject& inEdit, bool placeable) {
    const Color& tint = placeable ? m_highlightedColor : m_cantPlaceColor;
    const Ref<const TileRegistry> tiles = RoomModuleControllerMB::TileMBs();
    if (Is<PlacedModule>(&inEdit)) {
        // A module may leave its place only if the others still hang together without it.
        const Handle<PlacedModuleMB>& module = m_roomModuleControllerMB->CurrentModuleMB();
        // While buying, CanRemove is not asked. Otherwise a module view must exist and the grid
        // must agree to its removal; with no view the answer is no.
        const bool removable = m_roomModuleControllerMB->IsBuying() ||
                               (module && m_shopGrid->CanRemove(module->LogicPlaceable, PlaceableType::Module));
        if (module) {
            module->SetFloorColors(tint);
        }
        return placeable && removable;
    }
    if (const Ptr<PlacedWallShopObject> decoration = As<PlacedWallShopObject>(&inEdit)) {
        OrderedSet<Point> floorsTinted;
        for (const RoomWall& wall : decoration->GlobalWallPlacements()) {
            const Ptr<const Handle<ShopGridTile>> tile = tiles->Find(wall.tilePlacement);
            if (!tile || !*tile) {
                continue;
            }
            // A decoration may cover two sides of one tile, such as Up and Left of (3, 2): the set
            // lets its floor be tinted once, while both walls are tinted. A tile that
            // TileOutsideCheck picks out keeps its floor colour but still gets its wall shown and
            // tinted.
            if (floorsTinted.insert(wall.tilePlacement).second && !ModuleGrid::TileOutsideCheck(wall.tilePlacement)) {
                (*tile)->SetFloorColor(tint);
            }
            (*tile)->SetWallVisibility(true, wall.orientation);
            (*tile)->SetWallColor(tint, wall.orientation);
        }
        return placeable;
    }
    if (const Ptr<TilePlaceable> floorObject = As<TilePlaceable>(&inEdit)) {
        for (const Point point : floorObject->GlobalOccupiedGridTiles()) {
            const Ptr<const Handle<ShopGridTile>> tile = tiles->Find(point);
            // Covered points without a tile view, or picked out by TileOutsideCheck, are passed
            // over; the verdict in placeable does not change for them.
            if (tile && *tile && !ModuleGrid::TileOutsideCheck(point)) {
                (*tile)->SetFloorColor(tint);
            }
        }
        if (m_currentController == m_tilePlaceableController) {
            if (const Handle<TilePlaceableMB>& view = m_tilePlaceableController->CurrentPlaceableMB()) {
                // The flag has the opposite sense to placeable: true when the piece may not stand
                // here.
                view->SetColorTint(!placeable);
            }
        }
    }
    return placeable;
}

void ShopGridManagerMB::ShowControlsFromUI() {
    if (const Handle<TargetCamera>& target = TargetCamera::Instance()) {
        // No mode is chosen yet at this point, so the furniture mode's tilt serves for the opening
        // view.
        target->TiltCamera(m_tilePlaceableController->CameraTilt(), false);
    }
    OnShopControllerVisibilityChange(nullptr, {.visible = true, .editRenderersEnabled = true});
}

void ShopGridManagerMB::HideControlsFromUI() {
    OnShopControllerVisibilityChange(nullptr,
                                     {.visible = false, .editRenderersEnabled = false, .hideThisIfPossible = true});
}

void ShopGridManagerMB::OnBackButtonClicked() {
    if (!IsEditing() || WindowManager::IsShowing() || StateManager::HasState(CutscenePlayer::StateString)) {
        return;
    }
    // While a mode shows its controls, the click is left to that mode, which put its own handler
    // on the same event in ShowControls. Edit mode closes here once no mode has controls up.
    if (!m_currentController || !m_currentController->ControlsShown()) {
        HideControlsFromUI();
    }
}

void ShopGridManagerMB::ShopSkinMenuButtonClicked() {
    WindowManager::Show<ShopSkinMenu>([self = Keep(this)](ShopSkinMenu& menu) {
        menu.Setup([self](Ptr<const IShopSkinScriptable> skin) {
            // The menu's callback may run after the manager's life has ended, hence the test at
            // the time a skin is picked.
            if (self->IsAlive()) {
                self->ShopSkinMenuSelectCallback(std::move(skin));
            }
        });
    });
}

void ShopGridManagerMB::ShopSkinMenuSelectCallback(Ptr<const IShopSkinScriptable> shopSkinScriptable) {
    switch (shopSkinScriptable->GetSkinType()) {
        case SkinType::Wallpaper:
            m_wallPaperControllerMB->StartEditing(shopSkinScriptable->GetShopSkinData()->Id);
            break;
        case SkinType::Floor: m_floorControllerMB->StartEditing(shopSkinScriptable->GetShopSkinData()->Id); break;
        case SkinType::NONE: break;
    }
}

ShopGridTile* ShopGridManagerMB::GetTileClosestToPoint(Point point) {
    // A tile at the very point wins at once; otherwise the smallest distance does, and of two
    // equally near tiles the one met first. The result is null when there are no tiles, so callers
    // have to check it.
    return GetTileClosestToPointInternal(point, *RoomModuleControllerMB::TileMBs());
}

std::optional<std::pair<ShopGridTile*, ShopOrientation>> ShopGridManagerMB::GetWallClosestToPoint(Point point) {
    // Tiles without a shown wall are dropped before the search, since the nearest tile may have
    // none: for (3, 3) without walls and (3, 4) with one, a search from (3, 3) has to give (3, 4).
    OrderedMap<Point, Handle<ShopGridTile>> walled;
    for (const auto& [tilePoint, tile] : *RoomModuleControllerMB::TileMBs()) {
        if (std::ranges::any_of(tile->Walls(), [](const auto& entry) { return entry.second->IsShown(); })) {
            walled.Add(tilePoint, tile);
        }
    }
    ShopGridTile* nearest = GetTileClosestToPointInternal(point, walled);
    if (!nearest) {
        return std::nullopt;
    }
    for (const auto& [side, wall] : nearest->Walls()) {
        if (wall->IsShown()) {
            return std::pair(nearest, side);
        }
    }
    return std::nullopt;
}

} // namespace Velmor
