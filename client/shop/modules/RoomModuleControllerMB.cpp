/*
 * Builds the views of the shop's room modules and runs the mode in which they are rearranged.
 * SetupInternal takes the grid from the save, makes a view with its tiles for each module, then
 * files the tiles by grid point in a static registry that GetWallMB and others read through
 * TileMBs. That registry is a snapshot, so it has to be rebuilt when modules or tile points
 * change. Showing the controls gives touch to the modules and takes it from the furniture; hiding
 * them reverses this. The starter module stays fixed throughout.
 */
#include "client/shop/modules/RoomModuleControllerMB.h"

#include "client/designdata/shop/ShopLayoutScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/state/StateManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/menus/ShopModuleMenu.h"
#include "client/shop/modules/PlacedModuleMB.h"
#include "client/shop/skins/FlooringControllerMB.h"
#include "client/shop/skins/WallpaperControllerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/CutscenePlayer.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/base/EngineMath.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void RoomModuleControllerMB::Describe(Type<RoomModuleControllerMB>& type) {
    using Controller = RoomModuleControllerMB;
    // m_moduleMenuButton is the one optional field, so code that uses it has to allow for an empty
    // handle.
    type.Base<ShopControllerMB>()
        .Field("m_moduleParent", &Controller::m_moduleParent)
        .Field("m_modulePrefab", &Controller::m_modulePrefab)
        .Field("m_tilePrefab", &Controller::m_tilePrefab)
        .Field("m_tilePlaceableController", &Controller::m_tilePlaceableController)
        .Field("m_wallpaperController", &Controller::m_wallpaperController)
        .Field("m_flooringController", &Controller::m_flooringController)
        .Field("m_startModuleEditRendererColor", &Controller::m_startModuleEditRendererColor)
        .Field("m_editRendererColors", &Controller::m_editRendererColors)
        .OptionalField("m_moduleMenuButton", &Controller::m_moduleMenuButton)
        .Field("m_backButton", &Controller::m_backButton)
        .Field("m_buyCurrentText", &Controller::m_buyCurrentText)
        .Field("m_removeCurrentButton", &Controller::m_removeCurrentButton)
        .Field("m_placeCurrentButton", &Controller::m_placeCurrentButton)
        .Field("m_buyCurrentButton", &Controller::m_buyCurrentButton)
        .Field("m_rotateCurrentButton", &Controller::m_rotateCurrentButton)
        .Field("m_cancelButton", &Controller::m_cancelButton)
        .Field("m_objectsExtendingOutWarning", &Controller::m_objectsExtendingOutWarning)
        .Field("m_modulesNeedToConnectWarning", &Controller::m_modulesNeedToConnectWarning)
        .Field("m_cantAffordModuleWarning", &Controller::m_cantAffordModuleWarning)
        .Field("m_objectsExtendingIntoWarning", &Controller::m_objectsExtendingIntoWarning)
        .Operation("ShowControlsFromUI", &Controller::ShowControlsFromUI)
        .Operation("BackButton", &Controller::BackButton)
        .Operation("ShowModuleMenu", &Controller::ShowModuleMenu)
        .Operation("RemoveCurrent", &Controller::RemoveCurrent)
        .Operation("PlaceCurrent", &Controller::PlaceCurrent)
        .Operation("BuyCurrent", &Controller::BuyCurrent)
        .Operation("RotateCurrent", &Controller::RotateCurrent)
        .Operation("CancelPlace", &Controller::CancelPlace);
}

// Null when no tile is filed at the point, or when the tile's handle is empty. The wall belongs to
// its tile, so the pointer lasts no longer than the tile does.
Ptr<WallMB> RoomModuleControllerMB::GetWallMB(Point point, ShopOrientation orientation) {
    const Ptr<const Handle<ShopGridTile>> tile = TileMBs()->Find(point);
    return tile && *tile ? &(*tile)->Wall(orientation) : nullptr;
}

bool RoomModuleControllerMB::IsDoorTile(const ShopGrid& shopGrid, Point point) {
    const Ptr<const ShopGridData> settings = ShopGridData::instance;
    const Ptr<const Ptr<const RoomModuleScriptable>> startModule =
        RoomModuleScriptable::Instances.TryGetValue(settings->m_startModule.m_baseDataID);
    if (!startModule || !shopGrid.moduleGrid->startModule) {
        return false;
    }
    // The wall-less points are stored relative to the start module, so the grid point is brought
    // into that frame: with the module at (10, 4), point (12, 4) becomes (2, 0).
    const Point local = point - shopGrid.moduleGrid->startModule->Position();
    return std::ranges::find((*startModule)->m_tilesWithoutWalls, local) != (*startModule)->m_tilesWithoutWalls.end();
}

void RoomModuleControllerMB::SetupInternal() {
    m_shopGrid = SaveData<ShopGridSaveData>::Instance().ShopGrid;
    m_inventory = SaveData<ResourceSaveData>::Instance().inventory;
    HideWarnings();
    CreateModules();
    ObjectUpdated();
    m_wallpaperController->UpdateVisibleWalls();
}

void RoomModuleControllerMB::OnDestroy() {
    // Nothing outside the shop may reach its tiles.
    s_registry->tiles = MakeRef<TileRegistry>();
    ShopControllerMB::OnDestroy();
}

void RoomModuleControllerMB::CreateModules() {
    const int startModuleId = ShopGridData::instance->m_startModule.m_baseDataID;
    for (const auto& [module, data] : m_shopGrid->moduleGrid->moduleDataDict) {
        const Handle<PlacedModuleMB> view = CreateModule(module);
        m_placedModuleMBs.push_back(view);
        if (module->BasePlaceableId == startModuleId) {
            StarterModule = view;
        }
    }
    // Done once after the loop, as the registry is built from the full list of views.
    GenerateTileDictFromModules();
}

Handle<PlacedModuleMB> RoomModuleControllerMB::CreateModule(const Ref<PlacedModule>& module) {
    const Handle<PlacedModuleMB> view = Clone(m_modulePrefab, m_moduleParent.Get());
    const Point position = module->Position();
    // The module is placed before its tiles are made: they are its children but get world
    // positions, so moving it afterwards would shift them.
    view->GetTransform()->SetLocalPosition(
        {TileSize * static_cast<float>(position.x), 0, TileSize * static_cast<float>(position.y)});
    const std::vector<Point>& globals = module->GlobalOccupiedGridTileList();
    const std::vector<Point>& locals = module->GetLocalOccupiedTiles();
    // The two lists run in parallel: entry n of both is the same tile, once as a grid point and
    // once as the module's own point. A shorter local list would make `at` throw.
    for (size_t index = 0; index < globals.size(); ++index) {
        view->TileMBs.Add(locals.at(index), CreateModuleTile(globals[index], view->GetTransform().Get()));
    }
    view->ShopPlaceableMB::Setup(module, this);
    // The starter module gets these handlers too, but ShowControlsInternal leaves it without
    // active colliders to be touched by.
    view->OnTouchUpQuick.Add(this, &RoomModuleControllerMB::ModuleOnTouchUpQuick);
    view->OnTouchDownSlow.Add(this, &RoomModuleControllerMB::StartDraggingModule);
    view->OnTouchUpSlow.Add(this, &RoomModuleControllerMB::StopDraggingModule);
    view->Owner()->SetName(Format("PlacedModule {0}", position));
    return view;
}

Handle<ShopGridTile> RoomModuleControllerMB::CreateModuleTile(Point globalPoint, Ptr<Transform> parent) {
    const Handle<ShopGridTile> tile = Clone(m_tilePrefab, parent);
    tile->GetTransform()->SetPosition(
        {TileSize * static_cast<float>(globalPoint.x), 0, TileSize * static_cast<float>(globalPoint.y)});
    tile->IsDoorTile = IsDoorTile(*m_shopGrid, globalPoint);
    // GenerateTileDictFromModules files the tile under this point, so it has to match where the
    // tile stands.
    tile->Position = globalPoint;
    tile->Owner()->SetName(Format("ShopGridTile {0}", globalPoint));
    // A new tile starts with both marks set, so its floor and walls count as still to be updated.
    tile->FloorIsDirty = true;
    tile->WallsAreDirty = true;
    return tile;
}

void RoomModuleControllerMB::DestroyModule(const Handle<PlacedModuleMB>& moduleMB) {
    // The rest of the shop is laid out from the starter module, and StarterModule would be left
    // pointing at a destroyed view.
    if (moduleMB == StarterModule) {
        throw InvalidOperationException("You should not have the option to remove starter module!");
    }
    // Taken off the list before the registry is rebuilt, so that its tiles drop out of it.
    std::erase(m_placedModuleMBs, moduleMB);
    moduleMB->Owner()->Destroy();
    GenerateTileDictFromModules();
}

void RoomModuleControllerMB::GenerateTileDictFromModules() {
    // Filled on the side and swapped in when complete, so a holder of the earlier registry keeps
    // an unchanged one. The keys come from each tile's Position, so UpdateTilePositions has to run
    // first after a move.
    const Ref<TileRegistry> tiles = MakeRef<TileRegistry>();
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        for (const auto& [local, tile] : module->TileMBs) {
            tiles->Add(tile->Position, tile);
        }
    }
    s_registry->tiles = tiles;
}

// Moves only what is seen, to where the edit module now lies. The tiles' Position and the registry
// keep the earlier points until they are updated separately.
void RoomModuleControllerMB::UpdateWorldTilePositions(PlacedModuleMB& moduleMB) const {
    for (const auto& [local, tile] : moduleMB.TileMBs) {
        const Point point = moduleMB.EditPlaceable->GetTranslatedPoint(local);
        tile->GetTransform()->SetPosition(
            {TileSize * static_cast<float>(point.x), 0, TileSize * static_cast<float>(point.y)});
        tile->Owner()->SetName(Format("ShopGridTile {0}", point));
    }
    // Comes last, because the boxes are measured from the tiles' new places.
    moduleMB.UpdateColliders();
}

void RoomModuleControllerMB::SetFloorColors() {
    size_t counter = 0;
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        if (module == StarterModule) {
            module->SetFloorColors(m_startModuleEditRendererColor);
        } else {
            // Colours repeat in order: with three of them, the fourth module gets the first again.
            // The starter has its own colour and doesn't advance the counter. The list needs at
            // least one entry, since its size is the divisor.
            module->SetFloorColors(m_editRendererColors.at(counter % m_editRendererColors.size()));
            ++counter;
        }
    }
}

void RoomModuleControllerMB::EnableWalls(bool enable) {
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        module->SetWallsEnabled(enable);
    }
    if (enable) {
        m_wallpaperController->SetWallAlphasInstant(false);
    }
}

void RoomModuleControllerMB::MarkAllModulesDirty() {
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        module->SetTilesDirty();
    }
}

void RoomModuleControllerMB::UpdateShopSkins() {
    // Both controllers refresh their dictionaries before either starts on textures, so that the
    // texture work begins from current data.
    m_wallpaperController->UpdateWallpaperDictionaries();
    m_wallpaperController->UpdateVisibleWalls();
    m_flooringController->UpdateFlooringDictionaries();
    m_wallpaperController->StartTextureUpdate();
    m_flooringController->StartTextureUpdate();
}

// Module mode.

Ptr<PlacedModule> RoomModuleControllerMB::CurrentEditModule() const {
    // The Ref from EditModule ends with this statement; the pointer stays valid because the view
    // still holds the module. Null while nothing is selected.
    return m_currentModuleMB ? m_currentModuleMB->EditModule().Get() : nullptr;
}

Ptr<PlacedModule> RoomModuleControllerMB::CurrentLogicModule() const {
    return m_currentModuleMB ? m_currentModuleMB->LogicModule().Get() : nullptr;
}

Ptr<PlacedShopObject> RoomModuleControllerMB::PlacedLogicObject() const {
    return CurrentLogicModule();
}

Ptr<PlacedShopObject> RoomModuleControllerMB::PlacedShopObjectInEdit() const {
    return CurrentEditModule();
}

void RoomModuleControllerMB::ShowControlsInternal() {
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        // The starter gets no colliders and no edit renderers, so it can't be picked, dragged or
        // removed.
        module->EnableColliders(module != StarterModule);
        module->SetWallsEnabled(false);
        module->EnableEditRenderers(module != StarterModule);
    }
    SetFloorColors();
    // Furniture standing on a module would otherwise catch the touches meant for the module.
    m_tilePlaceableController->SetPlaceableCollidersEnabled(false);
    UpdateUI(false);
}

// The counterpart of ShowControlsInternal: touch goes back to the furniture, and walls and floor
// colours return. A change made there needs its reversal here.
void RoomModuleControllerMB::HideControlsInternal(bool /*callStateChangeEvents*/) {
    DeselectModule(true);
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        module->EnableColliders(false);
        module->SetWallsEnabled(true);
        module->EnableEditRenderers(true);
        module->SetFloorColors(std::nullopt);
    }
    m_tilePlaceableController->SetPlaceableCollidersEnabled(true);
    // The loop has switched on the walls of every module, so which of them show is worked out
    // again afterwards.
    m_wallpaperController->UpdateVisibleWalls();
    m_wallpaperController->SetWallAlphasInstant(false);
}

void RoomModuleControllerMB::BackButton() {
    HideControls(true);
}

void RoomModuleControllerMB::OnBackButtonBehaviourClicked() {
    // While a window is open or a cutscene plays, the press is not meant for the module mode and
    // changes nothing here.
    if (WindowManager::IsShowing() || StateManager::HasState(CutscenePlayer::StateString)) {
        return;
    }
    // With nothing selected, back leaves the mode. With a module selected it only calls off the
    // placing, and the mode stays open.
    if (!m_currentModuleMB) {
        BackButton();
        return;
    }
    // The drag is ended before the placing is called off, so the module no longer follows the
    // touch when CancelPlace runs.
    if (m_currentModuleMB->IsDragging()) {
        m_currentModuleMB->CancelDrag();
    }
    CancelPlace();
}

} // namespace Velmor
