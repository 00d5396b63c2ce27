/*
 * Builds the views of furniture and carpets from the saved grid and keeps their place, turn,
 * shadow, colliders and walking obstacle in step with the tiles they occupy. SetupInternal goes
 * through the save and picks a template for each piece; CreateTilePlaceable instantiates it, and
 * SetupPlaceableMB registers, wires and positions the view. A piece coming from the menu first
 * gets a starting spot from ChooseSpawnSpot. A view carries a logic object and an edit object, and
 * world position and rotation follow the edit one. The list of views is the shared state on which
 * the operations over all furniture work.
 */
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

// Null when nothing is selected, as with the three getters below, so callers have to test the
// result.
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

// The grid and the inventory must be set before the loops, because TemplateOf asks the inventory
// for a piece's upgrade state. Pieces are created unselected, and with m_comingFromMenu at its
// initial false they keep their saved spots.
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
        // The look depends on the upgrade state that the inventory holds for this piece. A design
        // without an asset gives an empty key, which CreateTilePlaceable reports and skips.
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

// The fallback needs both conditions: a look that names no template and a catalogue entry under
// the design's name. Otherwise the key of the look is passed on as it stands.
std::string TilePlaceableControllerMB::TemplateOf(const ShopObjectData& design, const TemplateReference& look) {
    // A look that names no template wears the one named after the piece.
    if (!look.IsValid() && Catalogue::Current().Find<Template>(design.Name)) {
        return design.Name;
    }
    return look.Key();
}

Handle<TilePlaceableMB> TilePlaceableControllerMB::CreateTilePlaceable(const Ref<TilePlaceable>& placeable,
                                                                       std::string_view templateKey, bool select) {
    // The piece stays in the grid without a view, and the null result lets the setup loops go on
    // with the next one.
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
    // The counter is recognised by the id of its design, and its view is kept because
    // ChooseSpawnSpot measures distances from it.
    if (m_counterScriptable && placeable->BasePlaceableId == m_counterScriptable->GetBaseData()->Id) {
        m_shopCounterObject = placeableMB;
    }
    m_tilePlaceableMBs.push_back(placeableMB);
    // The spot is written into the placeable before the view is set up with it; later, the view
    // would already have been given the old place.
    if (m_comingFromMenu) {
        ChooseSpawnSpot(*placeable);
    }
    placeableMB->ShopPlaceableMB::Setup(placeable, this);
    placeableMB->OnTouchUpQuick.Add(this, &TilePlaceableControllerMB::TilePlaceableMB_OnTouchUpQuick);
    placeableMB->OnTouchDownSlow.Add(this, &TilePlaceableControllerMB::StartDraggingShopObject);
    placeableMB->OnTouchUpSlow.Add(this, &TilePlaceableControllerMB::StopDraggingShopObject);
    // World placement reads the edit object, so it can only follow Setup. The obstacle comes next,
    // since whether it is on depends on the tiles the piece occupies.
    SetPlaceableWorldRotation(*placeableMB);
    SetPlaceableWorldPosition(*placeableMB);
    placeableMB->FitObstacleToTiles(TileSize);
    EnableObstacle(*placeableMB);
    // Selection waits until the view is registered, wired and in place.
    if (select) {
        SelectPlaceable(placeableMB);
    }
    placeableMB->EnableShadow(true);
}

// Tries three sources in turn: the authored spot for a furniture mission, the nearest tile to the
// counter where the piece fits, and the point the camera looks at. The result is left in the
// placeable itself. Only the middle source is tested with CanPlace, so a piece may start on a spot
// where it cannot be placed.
void TilePlaceableControllerMB::ChooseSpawnSpot(TilePlaceable& placeable) const {
    const PlaceableType type = placeable.GetPlaceableType();
    if (const Ptr<const PlacedMainFloorShopObject> piece = As<PlacedMainFloorShopObject>(&placeable)) {
        const Ptr<const MainFloorShopObjectScriptable> asset =
            MainFloorShopObjectScriptable::Of(piece->BaseShopObject());
        const MissionContainer& missions = *SaveData<MissionSaveData>::Instance().MissionContainer;
        const bool furnishing = std::ranges::any_of(missions.activeRegularMissions(), [](const Ref<ActiveMission>& m) {
            return m->MissionType() == MissionType::ShopPurchaseFurniture;
        });
        // A default Point stands for no authored spot, so such an asset falls through to the
        // search. One active mission of the furniture type is enough, whichever piece it asks for.
        if (furnishing && asset && asset->m_actualMissionSpawnPoint != Point()) {
            placeable.SetPosition(asset->m_actualMissionSpawnPoint);
            placeable.SetOrientation(asset->m_actualMissionSpawnOrientation);
            return;
        }
    }
    const Point counter = m_shopCounterObject ? m_shopCounterObject->Position() : Point();
    std::vector<Point> tiles(m_shopGrid->moduleGrid->availableTiles.begin(),
                             m_shopGrid->moduleGrid->availableTiles.end());
    // Nearest tiles come first, and the stable sort leaves equally distant ones in the order of
    // availableTiles, which keeps the choice repeatable. With no counter the distances run from
    // the default Point.
    std::ranges::stable_sort(tiles, {}, [&](Point tile) { return Point::Distance(tile, counter); });
    const Handle<TargetCamera>& target = TargetCamera::Instance();
    const float yaw = target && target->GetCamera()
                          ? FloorGrid::NormalizedYaw(ToEulerAngles(target->GetCamera()->GetTransform()->Rotation()).y)
                          : 0;
    const ShopOrientation facing = GetCurrentCameraOrientation(yaw);
    // CanPlace judges the placeable as it stands, so the pose is written before the test. A
    // successful call therefore leaves the piece in its final pose and the loops can simply
    // return; a failed one leaves a pose that the next try overwrites.
    const auto fits = [&](Point tile, ShopOrientation orientation) {
        placeable.SetOrientation(orientation);
        placeable.SetPosition(tile);
        return m_shopGrid->CanPlace(&placeable, type);
    };
    // The whole floor is tried with the camera's facing before another turn is considered: a tile
    // five steps away that fits this way wins over a neighbour of the counter that needs a
    // different orientation.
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
    // Nothing fits, so the pose left by the last failed try is replaced by a fixed orientation at
    // the looked-at tile, or at the default Point when the camera ray hits nothing.
    const std::optional<Vector3> looked = GetTiltedCameraHitPoint();
    placeable.SetOrientation(ShopOrientation::Left);
    placeable.SetPosition(looked ? GetPointAtPos(*looked) : Point());
}

// Picks the quarter direction nearest to the yaw, in degrees. A yaw of 30 is 30 from Down and 60
// from Left, so Down wins; 300 is 60 from Down and 30 from Right, so Right wins. A yaw outside 0
// to 360 meets no condition and gives Down.
ShopOrientation TilePlaceableControllerMB::GetCurrentCameraOrientation(float yaw) {
    std::optional<std::pair<float, ShopOrientation>> best;
    const auto consider = [&](bool applies, float distance, ShopOrientation orientation) {
        // The strict comparison lets the earlier candidate win a tie, so the order of the calls
        // below matters: 45 and 315 give Down, 135 gives Left and 225 gives Up.
        if (applies && (!best || distance < best->first)) {
            best = {distance, orientation};
        }
    };
    // Down lies at both ends of the circle and so needs two calls: this one measures from 0 and
    // counts 360 as 0, the next measures back from 360.
    consider((yaw > 0 && yaw < 90) || yaw == 0 || yaw == 360, yaw == 360 ? 0 : yaw, ShopOrientation::Down);
    consider(yaw > 270 && yaw < 360, 360 - yaw, ShopOrientation::Down);
    consider(yaw > 0 && yaw < 180, std::abs(yaw - 90), ShopOrientation::Left);
    consider(yaw > 90 && yaw < 270, std::abs(yaw - 180), ShopOrientation::Up);
    consider(yaw > 180 && yaw < 360, std::abs(yaw - 270), ShopOrientation::Right);
    return best ? best->second : ShopOrientation::Down;
}

// Gives the mean of the occupied tiles, with the grid's y becoming world z. Tiles (3, 4) and (4,
// 4) give x = 3.5 and z = 4 times TileSize, halfway between the two. A piece with no tiles returns
// the untouched sum, which avoids a division by zero.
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
    // The enum's numeric value is used as the number of quarter turns, so reordering
    // ShopOrientation would turn the models.
    const int quarterTurns = static_cast<int>(placeableMB.EditPlaceable->Orientation());
    placeableMB.GetTransform()->SetRotation(FromEulerAngles({0, FloorGrid::YawOf(quarterTurns), 0}));
}

void TilePlaceableControllerMB::EnableObstacle(TilePlaceableMB& placeableMB) const {
    if (!placeableMB.NavMeshObstacle) {
        return;
    }
    // A single tile on a door is enough: a piece of three tiles with one in the doorway loses its
    // whole obstacle, so that it does not block the way for walkers.
    const bool onDoor = std::ranges::any_of(placeableMB.EditTile()->GlobalOccupiedGridTiles(), [&](Point tile) {
        return RoomModuleControllerMB::IsDoorTile(*m_shopGrid, tile);
    });
    // A carpet lies under the walkers' feet, and its tiles are free for customers to stand on.
    const bool carpet = placeableMB.EditTile()->GetPlaceableType() == PlaceableType::Carpet;
    placeableMB.SetObstacleEnabled(!onDoor && !carpet);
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
        // Walks a copy, because ReleasePlaceable may change m_tilePlaceableMBs during the loop.
        // Views are matched by their logic object, and a placeable without a view is passed over.
        for (const Handle<TilePlaceableMB>& view : std::vector(m_tilePlaceableMBs)) {
            if (view->LogicPlaceable == placeable) {
                ReleasePlaceable(view);
            }
        }
    }
}

// Drops unsaved edits from the views. The reset must come first in each round, since rotation and
// position are then read back from the edit object; in the other order the models would stay where
// they had been dragged.
void TilePlaceableControllerMB::UpdateLogicPlaceables() {
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableMBs) {
        view->ResetToOrgOrientationAndPos();
        SetPlaceableWorldRotation(*view);
        SetPlaceableWorldPosition(*view);
    }
}

// Taking pieces from the furniture shop.

} // namespace Velmor
