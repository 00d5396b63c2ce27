/*
 * Runs floor-skin editing on three maps from tile to skin: the saved one, the applied one and the
 * shown one. Moving or resizing the selector rebuilds the shown map from the applied one and
 * paints the covered tiles. Applying copies shown to applied, saving sends the difference between
 * applied and saved, and going back reloads both working maps from the save. After a change to the
 * shown map, a texture routine brings the tiles in line with it. The steps that don't depend on
 * floors are left to ShopSkinEditing.
 */
#include "client/shop/skins/FlooringControllerMB.h"

#include "client/designdata/shop/ShopSkinScriptables.h"
#include "client/frame/state/StateManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/shop/skins/FloorSelectorMB.h"
#include "client/shop/skins/ShopSkinEditing.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/CutscenePlayer.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/logic/shop/ShopSkinRules.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void FlooringControllerMB::Describe(Type<FlooringControllerMB>& type) {
    using Controller = FlooringControllerMB;
    type.Base<ShopControllerMB>()
        .Field("m_tilePlaceableController", &Controller::m_tilePlaceableController)
        .Field("m_moduleController", &Controller::m_moduleController)
        .Field("m_floorSelector", &Controller::m_floorSelector)
        .Field("m_applyButton", &Controller::m_applyButton)
        .Field("m_applyAllButton", &Controller::m_applyAllButton)
        .Field("m_increaseSizeButton", &Controller::m_increaseSizeButton)
        .Field("m_decreaseSizeButton", &Controller::m_decreaseSizeButton)
        .Field("m_backButton", &Controller::m_backButton)
        .Field("m_toggleFurnitureVisibilityButton", &Controller::m_toggleFurnitureVisibilityButton)
        .Field("m_saveChangesButton", &Controller::m_saveChangesButton)
        .Field("m_saveChangesElements", &Controller::m_saveChangesElements)
        .Operation("ApplyButton", &Controller::ApplyButton)
        .Operation("ApplyAllButton", &Controller::ApplyAllButton)
        .Operation("BackButtonClicked", &Controller::BackButtonClicked)
        .Operation("DecreaseSizeButton", &Controller::DecreaseSizeButton)
        .Operation("IncreaseSizeButton", &Controller::IncreaseSizeButton)
        .Operation("ToggleFurnitureVisibilityButton", &Controller::ToggleFurnitureVisibilityButton)
        .Operation("SaveChangesButton", &Controller::SaveChangesButton);
}

void FlooringControllerMB::SetupInternal() {
    // Must come first: the dictionaries are read from this grid, and the texture update at the end
    // reads the dictionaries.
    m_shopGrid = SaveData<ShopGridSaveData>::Instance().ShopGrid;
    UpdateFlooringDictionaries();
    m_floorSelector->Setup(this);
    m_floorSelector->OnTouchDownSlow.Add(this, &FlooringControllerMB::FloorSelector_OnTouchDownSlow);
    m_floorSelector->OnTouchUpSlow.Add(this, &FlooringControllerMB::FloorSelector_OnTouchUpSlow);
    ShowSaveElements(false);
    StartTextureUpdate();
}

void FlooringControllerMB::StartEditing(int skinId) {
    // Set before the controls show, because showing them already paints a preview with this skin.
    m_floorSelector->SetSkin(skinId);
    ShowControls(false);
}

void FlooringControllerMB::ShowControlsInternal() {
    const std::optional<Vector3> looked = GetTiltedCameraHitPoint();
    const Ref<const TileRegistry> tiles = RoomModuleControllerMB::TileMBs();
    // Starts from the point the camera looks at; without one, from the first registered tile, and
    // with no tiles at all, from a default point.
    const Point middle = looked ? GetPointAtPos(*looked) : tiles->empty() ? Point() : tiles->begin()->first;
    // Moves the selector onto a tile that exists, since the camera may look past the edge of the
    // floor. If none is found, the selector keeps its earlier position.
    if (const ShopGridTile* tile = ShopGridManagerMB::GetTileClosestToPoint(middle)) {
        m_floorSelector->SetPosition(tile->Position);
    }
    // Resets the size before the cursor update below, which reads the offsets that SetSize fills
    // in.
    m_floorSelector->SetSize(1);
    m_floorSelector->Owner()->SetActive(true);
    m_floorSelector->SetSelected(true);
    CursorPositionUpdate(m_floorSelector->Position());
    m_tilePlaceableController->SetPlaceableVisibility(false);
    m_tilePlaceableController->SetPlaceableCollidersEnabled(false);
    m_moduleController->EnableWalls(false);
    ShowSaveElements(false);
    ShopSkinEditing::MoveCameraToSelector(m_floorSelector->GetTransform()->Position(), m_cameraTilt);
    // A first press of apply-all from an earlier visit doesn't count as confirmation in this one.
    m_applyAllprompted = false;
}

void FlooringControllerMB::HideControlsInternal(bool /*callStateChangeEvents*/) {
    m_floorSelector->SetSelected(false);
    m_floorSelector->Owner()->SetActive(false);
    ShowSaveElements(false);
    m_tilePlaceableController->SetPlaceableVisibility(true);
    m_tilePlaceableController->SetPlaceableCollidersEnabled(true);
    m_moduleController->EnableWalls(true);
}

void FlooringControllerMB::BackButtonClicked() {
    // Reloading from the save drops everything that was applied but not saved, and the texture
    // update then puts the saved skins back on the tiles.
    UpdateFlooringDictionaries();
    StartTextureUpdate();
    ShopSkinEditing::ShowMenuAgain(m_floorSelector->SkinID);
    HideControls(true, true);
}

void FlooringControllerMB::OnBackButtonBehaviourClicked() {
    // While a window or a cutscene is up, this press leaves the mode as it is.
    if (WindowManager::IsShowing() || StateManager::HasState(CutscenePlayer::StateString)) {
        return;
    }
    // Ends a drag in progress before the selector is hidden.
    if (m_floorSelector->IsDragging()) {
        m_floorSelector->CancelDrag();
    }
    BackButtonClicked();
}

void FlooringControllerMB::FloorSelector_OnTouchDownSlow(ShopDraggableMB& draggable) {
    UpdateSelectOffset(draggable);
}

void FlooringControllerMB::FloorSelector_OnTouchUpSlow(ShopDraggableMB& /*draggable*/) {
    SelectOffset = {};
}

void FlooringControllerMB::CursorPositionUpdate(Point offsetAdjustedCursorPos) {
    FloorSelectorMB& selector = *m_floorSelector;
    selector.SetPosition(offsetAdjustedCursorPos);
    // The selector sits at the average of its covered tiles. For size 2 at (3, 4) the cells run
    // from (3, 4) to (4, 5), so the centre is 3.5 and 4.5 times TileSize. The division relies on
    // at least one offset, which the minimum size of 1 ensures.
    Vector3 sum;
    for (const Point local : selector.LocalPoints) {
        const Point cell = offsetAdjustedCursorPos + local;
        sum += Vector3(TileSize * static_cast<float>(cell.x), 0, TileSize * static_cast<float>(cell.y));
    }
    selector.GetTransform()->SetPosition(sum / static_cast<float>(selector.LocalPoints.size()));
    // Starts again from the applied skins, so tiles that the selector has left lose their preview.
    m_visualsFlooring = m_editFlooring;
    for (const Point local : selector.LocalPoints) {
        // Only tiles already in the map are painted. Cells that hang over the edge of the floor
        // are skipped, not added, so they can't reach the applied map or the save.
        if (const Ptr<int> skin = m_visualsFlooring.Find(offsetAdjustedCursorPos + local)) {
            *skin = selector.SkinID;
        }
    }
    StartTextureUpdate();
}

void FlooringControllerMB::IncreaseSizeButton() {
    // At 10 a further press leaves the size at 10. The position stays the same and the cursor
    // update recentres and repaints.
    m_floorSelector->SetSize(std::min(MAX_SELECTOR_SIZE, m_floorSelector->CurrentDimension + 1));
    CursorPositionUpdate(m_floorSelector->Position());
}

void FlooringControllerMB::DecreaseSizeButton() {
    m_floorSelector->SetSize(std::max(1, m_floorSelector->CurrentDimension - 1));
    CursorPositionUpdate(m_floorSelector->Position());
}

bool FlooringControllerMB::HasUnsavedChanges() const {
    return ShopSkinEditing::HasUnsavedChanges(m_editFlooring, *m_realFlooring, DefaultFloorSkinId());
}

void FlooringControllerMB::ShowSaveElements(bool shown) {
    ShopSkinEditing::ShowSaveElements(m_saveChangesElements, shown);
}

void FlooringControllerMB::UpdateUI(bool /*canPlace*/) {
    // The save elements follow the comparison with the save alone; canPlace has no say.
    ShowSaveElements(HasUnsavedChanges());
}

void FlooringControllerMB::MakeSureFloorSkinHasBeenBought(std::function<void()> action) {
    ShopSkinEditing::MakeSureSkinHasBeenBought(*this, m_floorSelector->SkinID, DefaultFloorSkinId(), m_applyAllprompted,
                                               std::move(action));
}

void FlooringControllerMB::ApplyButton() {
    MakeSureFloorSkinHasBeenBought([self = Keep(this)] {
        self->m_applyAllprompted = false;
        // The preview under the selector becomes the applied state, which the next cursor move
        // starts from. Nothing is sent to the server yet.
        self->m_editFlooring = self->m_visualsFlooring;
        self->UpdateUI(false);
    });
}

void FlooringControllerMB::ApplyAllButton() {
    MakeSureFloorSkinHasBeenBought([self = Keep(this)] {
        // The first press finds the flag unset, starts the prompt and stops here. A second press
        // while the flag is set goes on to the change. Buying the skin also sets the flag, so the
        // action then runs without another prompt.
        if (!self->m_applyAllprompted) {
            self->StartRoutine(ShopSkinEditing::PromptApplyAll(self->m_applyAllButton, &self->m_applyAllprompted));
            return;
        }
        TooltipManager::HidePositionTooltip();
        ShopSkinEditing::ApplyToAll(self->m_editFlooring, self->m_visualsFlooring, self->m_floorSelector->SkinID);
        self->UpdateUI(false);
        self->StartTextureUpdate();
        self->m_applyAllprompted = false;
    });
}

OrderedMap<int, std::vector<Point>> FlooringControllerMB::Changes() const {
    return ShopSkinEditing::Changes(m_editFlooring, *m_realFlooring, DefaultFloorSkinId());
}

void FlooringControllerMB::SaveChangesButton() {
    // The send callback may refer to this local because SendChanges calls it before returning. The
    // save callback runs when the reply comes, so it holds its own copy.
    const OrderedMap<int, std::vector<Point>> changes = Changes();
    if (changes.empty()) {
        return;
    }
    ShopSkinEditing::SendChanges(
        *this, m_saveChangesElements,
        [&changes](const Reply<BaseResponse>& reply) { ShopGridValidationWrapper::SetFloorSkins(changes, reply); },
        [changes] { ShopGridLogic::SetFloorSkins(changes, *SaveData<ShopGridSaveData>::Instance().ShopGrid); });
}

void FlooringControllerMB::ToggleFurnitureVisibilityButton() {
    // One answer drives both the furniture and the walls, so they are shown or hidden together.
    const bool visible = ShopSkinEditing::ToggleShowsFurniture(*m_tilePlaceableController);
    m_tilePlaceableController->SetPlaceableVisibility(visible);
    m_moduleController->EnableWalls(visible);
}

int FlooringControllerMB::DefaultFloorSkinId() const {
    const Ptr<const FloorSkinData> skin = ShopGridData::instance->m_defaultFloorSkin;
    // Without a default skin the answer is 0, the value that the shared skin code also reads as no
    // skin.
    return skin ? skin->Id : 0;
}

void FlooringControllerMB::UpdateFlooringDictionaries() {
    // This one refers to the grid's own map, so changes to the saved skins show up in it without a
    // reload. The two maps below are copies that can be painted freely. With a default of 1, saved
    // {A: 5} and available tiles A and B, both become {A: 5, B: 1}.
    m_realFlooring = ShopSkinEditing::SavedMap(m_shopGrid->moduleGrid, &ModuleGrid::floorSkins);
    m_editFlooring =
        ShopSkinEditing::WithDefaults(*m_realFlooring, m_shopGrid->moduleGrid->availableTiles, DefaultFloorSkinId());
    m_visualsFlooring = m_editFlooring;
}

Ptr<const Sprite> FlooringControllerMB::TextureOf(int skinId) {
    return ShopSkinEditing::CachedTexture(m_cachedTextureRefs, skinId, &FloorSkinScriptable::m_floorTexture);
}

void FlooringControllerMB::StartTextureUpdate() {
    // Raised before the routine is started, so the update already counts as running when this
    // returns.
    UpdatingTextures = true;
    StartRoutine(UpdateFloorTextures());
}

Routine FlooringControllerMB::UpdateFloorTextures() {
    UpdatingTextures = true;
    const int defaultId = DefaultFloorSkinId();
    // Fills the texture cache before the tiles are walked, so the loop below finds these textures
    // ready.
    ShopSkinEditing::PreloadTextures(m_visualsFlooring, defaultId, [this](int id) { return TextureOf(id); });
    // Setup starts this routine too, possibly before any tile is registered.
    co_await Until([] { return !RoomModuleControllerMB::TileMBs()->empty(); });
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        // A tile missing from the map wears the default skin.
        const int id = m_visualsFlooring.GetOr(point, defaultId);
        // Tiles that already show the right skin are left alone, so a cursor move changes only
        // those that differ.
        if (tile->CurrentlyDisplayedFloorId != id) {
            tile->SetSkin(TextureOf(id).Get(), id);
        }
    }
    UpdatingTextures = false;
}

} // namespace Velmor
