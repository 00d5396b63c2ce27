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
namespace {

/// How long input waits for the server's answer to a change of the floor.
constexpr float InputLockSeconds = 3;
/// The state that says a module is in hand.
constexpr const char* EditingModuleState = "EDITING_MODULE";
/// How far a dragged module lifts the furniture on it, in tiles, as a draggable lifts itself.
constexpr float ModuleDragLift = 0.25f;

} // namespace

void RoomModuleControllerMB::Describe(Type<RoomModuleControllerMB>& type) {
    using Controller = RoomModuleControllerMB;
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
    GenerateTileDictFromModules();
}

Handle<PlacedModuleMB> RoomModuleControllerMB::CreateModule(const Ref<PlacedModule>& module) {
    const Handle<PlacedModuleMB> view = Clone(m_modulePrefab, m_moduleParent.Get());
    const Point position = module->Position();
    view->GetTransform()->SetLocalPosition(
        {TileSize * static_cast<float>(position.x), 0, TileSize * static_cast<float>(position.y)});
    const std::vector<Point>& globals = module->GlobalOccupiedGridTileList();
    const std::vector<Point>& locals = module->GetLocalOccupiedTiles();
    for (size_t index = 0; index < globals.size(); ++index) {
        view->TileMBs.Add(locals.at(index), CreateModuleTile(globals[index], view->GetTransform().Get()));
    }
    view->ShopPlaceableMB::Setup(module, this);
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
    tile->Position = globalPoint;
    tile->Owner()->SetName(Format("ShopGridTile {0}", globalPoint));
    tile->FloorIsDirty = true;
    tile->WallsAreDirty = true;
    return tile;
}

void RoomModuleControllerMB::DestroyModule(const Handle<PlacedModuleMB>& moduleMB) {
    if (moduleMB == StarterModule) {
        throw InvalidOperationException("You should not have the option to remove starter module!");
    }
    std::erase(m_placedModuleMBs, moduleMB);
    moduleMB->Owner()->Destroy();
    GenerateTileDictFromModules();
}

void RoomModuleControllerMB::GenerateTileDictFromModules() {
    const Ref<TileRegistry> tiles = MakeRef<TileRegistry>();
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        for (const auto& [local, tile] : module->TileMBs) {
            tiles->Add(tile->Position, tile);
        }
    }
    s_registry->tiles = tiles;
}

void RoomModuleControllerMB::UpdateWorldTilePositions(PlacedModuleMB& moduleMB) const {
    for (const auto& [local, tile] : moduleMB.TileMBs) {
        const Point point = moduleMB.EditPlaceable->GetTranslatedPoint(local);
        tile->GetTransform()->SetPosition(
            {TileSize * static_cast<float>(point.x), 0, TileSize * static_cast<float>(point.y)});
        tile->Owner()->SetName(Format("ShopGridTile {0}", point));
    }
    moduleMB.UpdateColliders();
}

void RoomModuleControllerMB::SetFloorColors() {
    size_t counter = 0;
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        if (module == StarterModule) {
            module->SetFloorColors(m_startModuleEditRendererColor);
        } else {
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
    m_wallpaperController->UpdateWallpaperDictionaries();
    m_wallpaperController->UpdateVisibleWalls();
    m_flooringController->UpdateFlooringDictionaries();
    m_wallpaperController->StartTextureUpdate();
    m_flooringController->StartTextureUpdate();
}

// Module mode.

Ptr<PlacedModule> RoomModuleControllerMB::CurrentEditModule() const {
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
        module->EnableColliders(module != StarterModule);
        module->SetWallsEnabled(false);
        module->EnableEditRenderers(module != StarterModule);
    }
    SetFloorColors();
    m_tilePlaceableController->SetPlaceableCollidersEnabled(false);
    UpdateUI(false);
}

void RoomModuleControllerMB::HideControlsInternal(bool /*callStateChangeEvents*/) {
    DeselectModule(true);
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        module->EnableColliders(false);
        module->SetWallsEnabled(true);
        module->EnableEditRenderers(true);
        module->SetFloorColors(std::nullopt);
    }
    m_tilePlaceableController->SetPlaceableCollidersEnabled(true);
    m_wallpaperController->UpdateVisibleWalls();
    m_wallpaperController->SetWallAlphasInstant(false);
}

void RoomModuleControllerMB::BackButton() {
    HideControls(true);
}

void RoomModuleControllerMB::OnBackButtonBehaviourClicked() {
    if (WindowManager::IsShowing() || StateManager::HasState(CutscenePlayer::StateString)) {
        return;
    }
    if (!m_currentModuleMB) {
        BackButton();
        return;
    }
    if (m_currentModuleMB->IsDragging()) {
        m_currentModuleMB->CancelDrag();
    }
    CancelPlace();
}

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
        const PlacedShopObjects outOfBounds =
            ShopGridLogic::GetObjectsOnModuleOutOfBounds(moduleMB->LogicModule(), *m_shopGrid);
        for (const Point tile : moduleMB->EditModule()->GlobalOccupiedGridTileList()) {
            for (const Handle<TilePlaceableMB>& piece : m_tilePlaceableController->TilePlaceableMBs()) {
                if (piece->EditPlaceable->Position() == tile) {
                    m_tilePlaceableMBsOnModule.push_back(piece);
                    if (std::ranges::find(outOfBounds, piece->LogicPlaceable) != outOfBounds.end()) {
                        m_tilePlaceableMBsExtendingOutOfModule.push_back(piece);
                    }
                    break;
                }
            }
        }
    }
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
        module->EnableColliders(module != moduleMB && module != StarterModule);
        module->EnableEditRenderers(module == moduleMB);
        module->SetFloorColors(std::nullopt);
    }
    moduleMB->EnableColliders(true);
    ObjectUpdated();
}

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
                const Ref<PlacedShopObject> before = selected->EditPlaceable->CopyPlaceable();
                selected->ResetToOrgOrientationAndPos();
                SetModuleWorldPosition(*selected, *Cast<PlacedModule>(before));
            }
        }
    }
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

void RoomModuleControllerMB::ModuleOnTouchUpQuick(ShopDraggableMB& draggable) {
    if (m_currentModuleMB) {
        return;
    }
    m_isBuying = false;
    SelectModule(Cast<PlacedModuleMB>(&draggable));
}

void RoomModuleControllerMB::StartDraggingModule(ShopDraggableMB& draggable) {
    if (Cast<PlacedModuleMB>(&draggable) == m_currentModuleMB) {
        UpdateSelectOffset(draggable);
    }
}

void RoomModuleControllerMB::CursorPositionUpdate(Point offsetAdjustedCursorPos) {
    if (!m_currentModuleMB) {
        return;
    }
    m_currentModuleMB->SetTilesDirty();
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
    SetModuleWorldPosition(*view, *view->EditModule());
}

void RoomModuleControllerMB::SetModuleWorldPosition(PlacedModuleMB& moduleMB, const PlacedModule& oldModule) {
    const Ref<PlacedModule> edit = moduleMB.EditModule();
    moduleMB.GetTransform()->SetPosition(
        {TileSize * static_cast<float>(edit->Position().x), 0, TileSize * static_cast<float>(edit->Position().y)});
    UpdateWorldTilePositions(moduleMB);
    const float lift = moduleMB.IsDragging() ? ModuleDragLift * TileSize : 0;
    for (const Handle<TilePlaceableMB>& piece : m_tilePlaceableMBsOnModule) {
        if (!piece) {
            continue;
        }
        const Point local = oldModule.GetLocalPoint(piece->EditPlaceable->Position());
        const int turns = static_cast<int>(edit->Orientation()) +
                          static_cast<int>(piece->EditPlaceable->Orientation()) -
                          static_cast<int>(oldModule.Orientation());
        piece->EditPlaceable->SetPosition(edit->GetTranslatedPoint(local));
        piece->EditPlaceable->SetOrientation(static_cast<ShopOrientation>(EngineMath::PositiveModulus(turns, 4)));
        m_tilePlaceableController->SetPlaceableWorldRotation(*piece);
        m_tilePlaceableController->SetPlaceableWorldPosition(*piece);
        const Vector3 position = piece->GetTransform()->Position();
        piece->GetTransform()->SetPosition({position.x, lift, position.z});
    }
}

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
        corner = first ? local : Point(std::max(corner.x, local.x), std::max(corner.y, local.y));
        first = false;
    }
    const Point a = edit->GetTranslatedPoint(corner);
    edit->SetOrientation(static_cast<ShopOrientation>(
        EngineMath::PositiveModulus(direction + static_cast<int>(edit->Orientation()), 4)));
    const Point b = edit->GetTranslatedPoint(corner);
    const Point position = edit->Position() + (a - b) / 2;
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
        m_buyCurrentText->SetText(
            Format("<sprite name=floortile> {0}", m_currentModuleMB->EditModule()->GetLocalOccupiedTiles().size()));
    }
    show(m_removeCurrentButton, selected && !m_isBuying && m_currentModuleMB != StarterModule);
    show(m_placeCurrentButton, selected && !m_isBuying);
    show(m_rotateCurrentButton, selected);
    show(m_cancelButton, selected);
    show(m_backButton, !selected);
    show(m_moduleMenuButton, !selected);
    HideWarnings();
    const bool mayGo = selected && UpdateCanPlaceWarnings();
    m_buyCurrentButton->SetInteractable(canPlace && affordable && mayGo);
    m_placeCurrentButton->SetInteractable(canPlace && mayGo);
}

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
    if (!m_isBuying && !moved) {
        return result;
    }
    const bool connects = m_isBuying ? m_shopGrid->CanPlace(edit.Get(), PlaceableType::Module)
                                     : m_shopGrid->CanPlace(edit.Get(), PlaceableType::Module, logic.Get()) &&
                                           m_shopGrid->CanRemove(Ref<PlacedShopObject>(logic), PlaceableType::Module);
    if (!connects) {
        m_modulesNeedToConnectWarning->SetActive(true);
        return false;
    }
    return result;
}

void RoomModuleControllerMB::StartEditingNewModule(Ptr<const RoomModuleScriptable> asset) {
    if (m_currentModuleMB) {
        DeselectModule(true);
    }
    m_isBuying = true;
    const Ref<PlacedModule> module =
        PlacedShopObject::CreatePlaceable<PlacedModule>(asset->GetBaseData()->Id, {0, 0}, ShopOrientation::Up);
    ChooseStartPlace(*module);
    const Handle<PlacedModuleMB> view = CreateModule(module);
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

void RoomModuleControllerMB::ChooseStartPlace(PlacedModule& module) const {
    std::optional<Point> door;
    for (const auto& [point, tile] : *TileMBs()) {
        if (tile->IsDoorTile) {
            door = point;
            break;
        }
    }
    std::vector<RoomWall> walls(m_shopGrid->wallGrid->availableWalls.begin(),
                                m_shopGrid->wallGrid->availableWalls.end());
    const Point from = door.value_or(Point());
    std::ranges::stable_sort(walls, {},
                             [&](const RoomWall& wall) { return Point::Distance(wall.tilePlacement, from); });
    for (const RoomWall& wall : walls) {
        const Point tile = wall.tilePlacement;
        Point candidate = tile;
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
    module.SetOrientation(ShopOrientation::Up);
    module.SetPosition(m_shopGrid->moduleGrid->startModule->Position());
}

void RoomModuleControllerMB::BuyCurrent() {
    if (!m_currentModuleMB || !m_isBuying) {
        return;
    }
    PlaceModule(m_currentModuleMB);
    m_isBuying = false;
    DeselectModule(false);
    UpdateUI(false);
}

bool RoomModuleControllerMB::PlaceModule(const Handle<PlacedModuleMB>& moduleMB) {
    const Ref<PlacedModule> edit = moduleMB->EditModule();
    if (!m_tilePlaceableMBsOnModule.empty() || !m_tilePlaceableMBsExtendingIntoModule.empty() ||
        !ShopGridLogic::CanAffordModule(edit, *m_inventory) ||
        !m_shopGrid->CanPlace(edit.Get(), PlaceableType::Module, moduleMB->LogicPlaceable.Get())) {
        return false;
    }
    m_moduleMBInProcess = moduleMB;
    EventSystemController::StartDisableInputTimer(InputLockSeconds);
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
    if (self->IsAlive()) {
        self->ApplyPlacement(moduleMB, edit);
    }
}

void RoomModuleControllerMB::ApplyPlacement(const Handle<PlacedModuleMB>& moduleMB, const Ref<PlacedModule>& placed) {
    if (moduleMB) {
        m_placedModuleMBs.push_back(moduleMB);
        moduleMB->EditPlaceable = std::exchange(moduleMB->LogicPlaceable, placed);
        moduleMB->ResetToOrgOrientationAndPos();
        moduleMB->UpdateTilePositions();
        MarkAllModulesDirty();
        GenerateTileDictFromModules();
        UpdateWorldTilePositions(*moduleMB);
        if (moduleMB == m_currentModuleMB) {
            DeselectModule(false);
        }
    }
    AfterConfirmedChange();
}

void RoomModuleControllerMB::PlaceCurrent() {
    if (!m_currentModuleMB) {
        return;
    }
    MoveModule(m_currentModuleMB);
    DeselectModule(false);
    UpdateUI(false);
}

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
    m_tilePlaceableController->UpdateLogicPlaceables();
    AfterConfirmedChange();
}

void RoomModuleControllerMB::RemoveCurrent() {
    if (const Handle<PlacedModuleMB> selected = m_currentModuleMB) {
        if (m_shopGrid->IsExistingPlaceable(selected->LogicPlaceable)) {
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

void RoomModuleControllerMB::RemoveModule(Point tile) {
    if (!ShopGridLogic::CanRemoveModule(tile, *m_shopGrid)) {
        TooltipManager::GlobalMessage(TooltipLocalizations::CantMoveConnectingModule(), std::nullopt, 2, true);
        return;
    }
    const Ref<PlacedModule> module = Cast<PlacedModule>(m_shopGrid->GetPlaceableOnTile(tile, PlaceableType::Module));
    for (const Ref<TilePlaceable>& piece : ShopGridLogic::GetObjectsPlacedOnModule(module, *m_shopGrid)) {
        const Ptr<const ShopObjectData> design = BaseData<ShopObjectData>::GetInstanceOrDefault(piece->BasePlaceableId);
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
    if (moduleMB == m_currentModuleMB) {
        DeselectModule(false);
    }
    if (moduleMB) {
        DestroyModule(moduleMB);
    }
    GenerateTileDictFromModules();
    MarkAllModulesDirty();
    AfterConfirmedChange();
}

void RoomModuleControllerMB::AfterConfirmedChange() {
    ObjectUpdated();
    UpdateShopSkins();
    UpdateUI(false);
    EditingStateChanged();
    if (!m_currentModuleMB && ControlsShown()) {
        SetFloorColors();
    }
}

void RoomModuleControllerMB::CancelPlace() {
    if (m_isBuying) {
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
            if (self->IsAlive()) {
                self->StartEditingNewModule(std::move(asset));
            }
        });
    });
}

void RoomModuleControllerMB::ReshowModuleMenu(int moduleId) {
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
