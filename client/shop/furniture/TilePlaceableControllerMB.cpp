#include "client/shop/furniture/TilePlaceableControllerMB.h"

#include <algorithm>

#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/server/wrappers/ShopValidation.h"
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
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/Instantiate.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/math/Rotations.h"
#include "platform/nav/NavObstacle.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"
#include "platform/world/FloorGrid.h"

namespace Velmor {
namespace {

bool CutsceneIsPlaying() {
    return StateManager::HasState(CutscenePlayer::StateString);
}

void SetShown(const Handle<Button>& button, bool shown) {
    if (button && button->Owner()->IsActiveSelf() != shown) {
        button->Owner()->SetActive(shown);
    }
}

} // namespace

void TilePlaceableControllerMB::Describe(Type<TilePlaceableControllerMB>& type) {
    using Controller = TilePlaceableControllerMB;
    type.Base<ShopControllerMB>()
        .Field("m_tilePlaceableParent", &Controller::m_tilePlaceableParent)
        .OptionalField("m_placeObjectParticle", &Controller::m_placeObjectParticle)
        .OptionalField("m_buttonClickSound", &Controller::m_buttonClickSound)
        .OptionalField("m_placingFurnitureSound", &Controller::m_placingFurnitureSound)
        .OptionalField("m_furnitureShopButton", &Controller::m_furnitureShopButton)
        .Field("m_buyCurrentText", &Controller::m_buyCurrentText)
        .Field("m_targetObjectText", &Controller::m_targetObjectText)
        .Field("m_removeCurrentButton", &Controller::m_removeCurrentButton)
        .Field("m_placeCurrentButton", &Controller::m_placeCurrentButton)
        .Field("m_buyCurrentButton", &Controller::m_buyCurrentButton)
        .Field("m_rotateCurrentButton", &Controller::m_rotateCurrentButton)
        .Field("m_cancelButton", &Controller::m_cancelButton)
        .OptionalField("m_upgradeCurrentButton", &Controller::m_upgradeCurrentButton)
        .Field("m_levelIndicator", &Controller::m_levelIndicator)
        .Field("m_levelText", &Controller::m_levelText)
        .Field("m_counterScriptable", &Controller::m_counterScriptable)
        .Operation("PlaceCurrent", &Controller::PlaceCurrent)
        .Operation("BuyCurrent", &Controller::BuyCurrent)
        .Operation("RemoveCurrent", &Controller::RemoveCurrent)
        .Operation("RotateCurrent", &Controller::RotateCurrent)
        .Operation("CancelButton", &Controller::CancelButton)
        .Operation("UpgradeCurrent", &Controller::UpgradeCurrent)
        .Operation("ShowFurnitureShop", &Controller::ShowFurnitureShop);
}

Ptr<PlacedShopObject> TilePlaceableControllerMB::PlacedLogicObject() const {
    return m_currentPlaceableMB ? m_currentPlaceableMB->LogicPlaceable.Get() : nullptr;
}

Ptr<PlacedShopObject> TilePlaceableControllerMB::PlacedShopObjectInEdit() const {
    return m_currentPlaceableMB ? m_currentPlaceableMB->EditPlaceable.Get() : nullptr;
}

Ref<TilePlaceable> TilePlaceableControllerMB::CurrentEditTilePlaceable() const {
    return m_currentPlaceableMB ? m_currentPlaceableMB->EditTile() : nullptr;
}

Ref<TilePlaceable> TilePlaceableControllerMB::CurrentLogicTileplaceable() const {
    return m_currentPlaceableMB ? m_currentPlaceableMB->LogicTile() : nullptr;
}

void TilePlaceableControllerMB::SetupInternal() {
    ShopGridSaveData& shop = SaveData<ShopGridSaveData>::Instance();
    m_shopGrid = shop.ShopGrid;
    m_furnitureInventory = shop.furnitureInventory;
    for (const Ref<PlacedMainFloorShopObject>& piece :
         m_shopGrid->mainFloorShopObjectGrid->placedMainFloorShopObjects) {
        CreateTilePlaceable(piece, TemplateOf(*piece), false);
    }
    for (const Ref<PlacedCarpetShopObject>& carpet : m_shopGrid->carpetGrid->placedCarpets) {
        CreateTilePlaceable(carpet, TemplateOf(*carpet), false);
    }
    UpdateUI(false);
}

std::string TilePlaceableControllerMB::TemplateOf(const TilePlaceable& placeable) const {
    if (const Ptr<const PlacedMainFloorShopObject> piece = As<PlacedMainFloorShopObject>(&placeable)) {
        const Ptr<const MainFloorShopObjectScriptable> asset =
            MainFloorShopObjectScriptable::Of(piece->BaseShopObject());
        return asset
                   ? TemplateOf(
                         *piece->BaseShopObject(),
                         asset
                             ->GetHighestAvailableCosmetics(m_furnitureInventory->GetUpgradableShopObject(*piece).Get())
                             .m_prefabRef)
                   : std::string();
    }
    if (const Ptr<const PlacedCarpetShopObject> carpet = As<PlacedCarpetShopObject>(&placeable)) {
        const Ptr<const CarpetScriptable> asset = CarpetScriptable::Of(carpet->BaseShopObject());
        return asset ? TemplateOf(*carpet->BaseShopObject(), asset->m_prefabRef) : std::string();
    }
    return {};
}

std::string TilePlaceableControllerMB::TemplateOf(const ShopObjectData& design, const TemplateReference& look) {
    // A look that names no template wears the one named after the piece.
    if (!look.IsValid() && Catalogue::Current().Find<Template>(design.Name)) {
        return design.Name;
    }
    return look.Key();
}

Handle<TilePlaceableMB> TilePlaceableControllerMB::CreateTilePlaceable(const Ref<TilePlaceable>& placeable,
                                                                       std::string_view templateKey, bool select) {
    if (templateKey.empty()) {
        Log::Warning(Format("{0} has no model to show", placeable->BasePlaceableId));
        return nullptr;
    }
    const Handle<TilePlaceableMB> view = Instantiate<TilePlaceableMB>(templateKey, m_tilePlaceableParent.Get());
    view->m_placeableName = view->Owner()->Name();
    SetupPlaceableMB(view, placeable, select);
    return view;
}

void TilePlaceableControllerMB::SetupPlaceableMB(const Handle<TilePlaceableMB>& placeableMB,
                                                 const Ref<TilePlaceable>& placeable, bool select) {
    if (m_counterScriptable && placeable->BasePlaceableId == m_counterScriptable->GetBaseData()->Id) {
        m_shopCounterObject = placeableMB;
    }
    m_tilePlaceableMBs.push_back(placeableMB);
    if (m_comingFromMenu) {
        ChooseSpawnSpot(*placeable);
    }
    placeableMB->ShopPlaceableMB::Setup(placeable, this);
    placeableMB->OnTouchUpQuick.Add(this, &TilePlaceableControllerMB::TilePlaceableMB_OnTouchUpQuick);
    placeableMB->OnTouchDownSlow.Add(this, &TilePlaceableControllerMB::StartDraggingShopObject);
    placeableMB->OnTouchUpSlow.Add(this, &TilePlaceableControllerMB::StopDraggingShopObject);
    SetPlaceableWorldRotation(*placeableMB);
    SetPlaceableWorldPosition(*placeableMB);
    placeableMB->FitObstacleToTiles(TileSize);
    EnableObstacle(*placeableMB);
    if (select) {
        SelectPlaceable(placeableMB);
    }
    placeableMB->EnableShadow(true);
}

void TilePlaceableControllerMB::ChooseSpawnSpot(TilePlaceable& placeable) const {
    const PlaceableType type = placeable.GetPlaceableType();
    if (const Ptr<const PlacedMainFloorShopObject> piece = As<PlacedMainFloorShopObject>(&placeable)) {
        const Ptr<const MainFloorShopObjectScriptable> asset =
            MainFloorShopObjectScriptable::Of(piece->BaseShopObject());
        const MissionContainer& missions = *SaveData<MissionSaveData>::Instance().MissionContainer;
        const bool furnishing = std::ranges::any_of(missions.activeRegularMissions(), [](const Ref<ActiveMission>& m) {
            return m->MissionType() == MissionType::ShopPurchaseFurniture;
        });
        if (furnishing && asset && asset->m_actualMissionSpawnPoint != Point()) {
            placeable.SetPosition(asset->m_actualMissionSpawnPoint);
            placeable.SetOrientation(asset->m_actualMissionSpawnOrientation);
            return;
        }
    }
    const Point counter = m_shopCounterObject ? m_shopCounterObject->Position() : Point();
    std::vector<Point> tiles(m_shopGrid->moduleGrid->availableTiles.begin(),
                             m_shopGrid->moduleGrid->availableTiles.end());
    std::ranges::stable_sort(tiles, {}, [&](Point tile) { return Point::Distance(tile, counter); });
    const Handle<TargetCamera>& target = TargetCamera::Instance();
    const float yaw = target && target->GetCamera()
                          ? FloorGrid::NormalizedYaw(ToEulerAngles(target->GetCamera()->GetTransform()->Rotation()).y)
                          : 0;
    const ShopOrientation facing = GetCurrentCameraOrientation(yaw);
    const auto fits = [&](Point tile, ShopOrientation orientation) {
        placeable.SetOrientation(orientation);
        placeable.SetPosition(tile);
        return m_shopGrid->CanPlace(&placeable, type);
    };
    for (const Point tile : tiles) {
        if (fits(tile, facing)) {
            return;
        }
    }
    for (const Point tile : tiles) {
        for (const ShopOrientation orientation : TileSides) {
            if (orientation != facing && fits(tile, orientation)) {
                return;
            }
        }
    }
    const std::optional<Vector3> looked = GetTiltedCameraHitPoint();
    placeable.SetOrientation(ShopOrientation::Left);
    placeable.SetPosition(looked ? GetPointAtPos(*looked) : Point());
}

ShopOrientation TilePlaceableControllerMB::GetCurrentCameraOrientation(float yaw) {
    std::optional<std::pair<float, ShopOrientation>> best;
    const auto consider = [&](bool applies, float distance, ShopOrientation orientation) {
        if (applies && (!best || distance < best->first)) {
            best = {distance, orientation};
        }
    };
    consider((yaw > 0 && yaw < 90) || yaw == 0 || yaw == 360, yaw == 360 ? 0 : yaw, ShopOrientation::Down);
    consider(yaw > 270 && yaw < 360, 360 - yaw, ShopOrientation::Down);
    consider(yaw > 0 && yaw < 180, std::abs(yaw - 90), ShopOrientation::Left);
    consider(yaw > 90 && yaw < 270, std::abs(yaw - 180), ShopOrientation::Up);
    consider(yaw > 180 && yaw < 360, std::abs(yaw - 270), ShopOrientation::Right);
    return best ? best->second : ShopOrientation::Down;
}

Vector3 TilePlaceableControllerMB::GetTilePosConverted(const TilePlaceable& placeable) const {
    Vector3 sum;
    const OrderedSet<Point>& tiles = placeable.GlobalOccupiedGridTiles();
    for (const Point tile : tiles) {
        sum += Vector3(static_cast<float>(tile.x) * TileSize, 0, static_cast<float>(tile.y) * TileSize);
    }
    return tiles.empty() ? sum : sum / static_cast<float>(tiles.size());
}

void TilePlaceableControllerMB::SetPlaceableWorldPosition(TilePlaceableMB& placeableMB) const {
    placeableMB.GetTransform()->SetPosition(GetTilePosConverted(*placeableMB.EditTile()));
}

void TilePlaceableControllerMB::SetPlaceableWorldRotation(TilePlaceableMB& placeableMB) const {
    const int quarterTurns = static_cast<int>(placeableMB.EditPlaceable->Orientation());
    placeableMB.GetTransform()->SetRotation(FromEulerAngles({0, FloorGrid::YawOf(quarterTurns), 0}));
}

void TilePlaceableControllerMB::EnableObstacle(TilePlaceableMB& placeableMB) const {
    if (!placeableMB.NavMeshObstacle) {
        return;
    }
    const bool onDoor = std::ranges::any_of(placeableMB.EditTile()->GlobalOccupiedGridTiles(), [&](Point tile) {
        return RoomModuleControllerMB::IsDoorTile(*m_shopGrid, tile);
    });
    // A carpet lies under the walkers' feet, and its tiles are free for customers to stand on.
    const bool carpet = placeableMB.EditTile()->GetPlaceableType() == PlaceableType::Carpet;
    placeableMB.SetObstacleEnabled(!onDoor && !carpet);
}

void TilePlaceableControllerMB::SelectPlaceable(const Handle<TilePlaceableMB>& placeableMB) {
    const Ptr<const PlacedMainFloorShopObject> piece = As<PlacedMainFloorShopObject>(placeableMB->LogicPlaceable.Get());
    const Ptr<const MainFloorShopObject> design = piece ? piece->BaseShopObject() : nullptr;
    if (!m_isBuying && design && (design->upgradeBuyableGold || design->upgradeBuyableGem)) {
        m_upgradableShopObject = m_furnitureInventory->GetUpgradableShopObject(*piece);
    }
    m_currentPlaceableMB = placeableMB;
    placeableMB->SetSelected(true);
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableMBs) {
        view->SetCollidersEnabled(view == placeableMB);
        view->SetObstacleEnabled(false);
    }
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
    m_targetObjectText->SetText(object ? LocalizationExtensions::GetLocalizedShopObject(*object) : std::string());
    m_levelIndicator->Owner()->SetActive(static_cast<bool>(m_upgradableShopObject));
    if (m_upgradableShopObject) {
        m_levelText->SetText(Format("{0}", m_upgradableShopObject->upgradeLevel));
        // At the start of the name, however long the name is.
        m_levelIndicator->SetAnchoredPosition({m_targetObjectText->TextBounds().x, 0});
    }
    ObjectUpdated();
}

void TilePlaceableControllerMB::DeselectPlaceable(bool checkIfPlaceableShouldBeMoved) {
    m_upgradableShopObject = nullptr;
    if (const Handle<TilePlaceableMB> selected = m_currentPlaceableMB) {
        selected->SetOccupiedFloorsDirty();
        selected->SetSelected(false);
        if (checkIfPlaceableShouldBeMoved) {
            if (!m_shopGrid->IsExistingPlaceable(selected->LogicPlaceable)) {
                ReleasePlaceable(selected);
            } else if (!MovePlaceable(selected)) {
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
    placeableMB->SetOccupiedFloorsDirty();
    placeableMB->Owner()->Destroy();
}

void TilePlaceableControllerMB::TilePlaceableMB_OnTouchUpQuick(ShopDraggableMB& draggable) {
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
        m_mouseDown = false;
        return;
    }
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
            DeselectPlaceable(true);
            m_comingFromMenu = false;
            SelectPlaceable(view);
        }
        return;
    }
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
    m_currentPlaceableMB->SetOccupiedFloorsDirty();
    m_currentPlaceableMB->EditPlaceable->SetPosition(offsetAdjustedCursorPos);
    m_currentPlaceableMB->SetOccupiedFloorsDirty();
    SetPlaceableWorldPosition(*m_currentPlaceableMB);
}

void TilePlaceableControllerMB::StopDraggingShopObject(ShopDraggableMB& draggable) {
    const Handle<TilePlaceableMB> view = Cast<TilePlaceableMB>(&draggable);
    SelectOffset = {};
    SetPlaceableWorldPosition(*view);
    view->EnableShadow(true);
    ParticleManager::PlayParticle(m_placeObjectParticle, view->GetTransform()->Position());
    SoundManager::Play(m_placingFurnitureSound);
}

void TilePlaceableControllerMB::RotateObject(int direction) {
    if (!m_currentPlaceableMB) {
        return;
    }
    TilePlaceableMB& view = *m_currentPlaceableMB;
    view.SetOccupiedFloorsDirty();
    const Ref<TilePlaceable> edit = view.EditTile();
    Point pivot;
    bool first = true;
    for (const Point local : edit->GetLocalOccupiedTiles()) {
        pivot = first ? local : Point(std::max(pivot.x, local.x), std::max(pivot.y, local.y));
        first = false;
    }
    const Point before = edit->GetTranslatedPoint(pivot);
    edit->SetOrientation(static_cast<ShopOrientation>(
        EngineMath::PositiveModulus(static_cast<int>(edit->Orientation()) + direction, 4)));
    const Point after = edit->GetTranslatedPoint(pivot);
    CursorPositionUpdate(edit->Position() + (before - after) / 2);
    SetPlaceableWorldRotation(view);
    SetPlaceableWorldPosition(view);
    ObjectUpdated();
}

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
    SetShown(m_upgradeCurrentButton, m_upgradableShopObject && !m_isBuying);
}

void TilePlaceableControllerMB::HideControlsInternal(bool /*callStateChangeEvents*/) {
    // The buy state lasts only as long as the controls: a purchase left behind is dropped, and said to be.
    EndBuyState(true);
    DeselectPlaceable(true);
    m_targetObjectText->SetText("");
}

void TilePlaceableControllerMB::OnBackButtonBehaviourClicked() {
    if (WindowManager::IsShowing() || CutsceneIsPlaying()) {
        return;
    }
    if (m_currentPlaceableMB && m_currentPlaceableMB->IsDragging()) {
        m_currentPlaceableMB->CancelDrag();
    }
    if (m_isBuying) {
        CancelBuy();
    } else {
        HideControls(true);
    }
}

void TilePlaceableControllerMB::SetPlaceableVisibility(bool visible) {
    // A hidden piece leaves no shadow behind on the floor.
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableMBs) {
        view->SetVisibility(visible, false);
        view->EnableShadow(visible);
    }
}

void TilePlaceableControllerMB::SetPlaceableCollidersEnabled(bool enabled) {
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableMBs) {
        view->SetCollidersEnabled(enabled);
    }
}

void TilePlaceableControllerMB::DestroyPlaceables(const std::vector<Ref<PlacedShopObject>>& placeables) {
    for (const Ref<PlacedShopObject>& placeable : placeables) {
        for (const Handle<TilePlaceableMB>& view : std::vector(m_tilePlaceableMBs)) {
            if (view->LogicPlaceable == placeable) {
                ReleasePlaceable(view);
            }
        }
    }
}

void TilePlaceableControllerMB::UpdateLogicPlaceables() {
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableMBs) {
        view->ResetToOrgOrientationAndPos();
        SetPlaceableWorldRotation(*view);
        SetPlaceableWorldPosition(*view);
    }
}

// Taking pieces from the furniture shop.

} // namespace Velmor
