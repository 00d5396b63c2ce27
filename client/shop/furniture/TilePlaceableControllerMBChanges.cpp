// The furniture controller's changes to the floor: buying, placing, moving, taking away and upgrading.
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/menus/FurnitureShopMenu.h"
#include "client/shop/menus/UpgradeShopObjectWindow.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Format.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/logic/shop/FurnitureRules.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

/// How long input waits for the server's answer to a change of the floor.
constexpr float InputLockSeconds = 3;

// Looked up again on each call. The server callbacks below call it when the answer arrives, so a
// rule is applied to the save as it stands then.
ShopGridSaveData& Shop() {
    return SaveData<ShopGridSaveData>::Instance();
}

// Dereferences the inventory and its limit container without a check, so the resource save must be
// loaded first. Placing and removing pass these limits to their rules; moving does not.
ResourceLimitContainer& StorageLimits() {
    return *SaveData<ResourceSaveData>::Instance().inventory->resourceLimitContainer;
}

} // namespace

// The menu flag is what later sends PlaceCurrent to PlacePlaceable for a piece the grid does not
// hold yet, instead of to MovePlaceable.
void TilePlaceableControllerMB::StartPlacePlaceable(Ptr<const ShopObjectBuyable> shopObjectBuyable,
                                                    PlaceableType type) {
    m_comingFromMenu = true;
    SpawnPlaceable(std::move(shopObjectBuyable), type);
}

void TilePlaceableControllerMB::StartBuyPlaceable(Ptr<const ShopObjectBuyable> shopObjectBuyable, PlaceableType type) {
    m_comingFromMenu = true;
    // Set before the spawn: if no view can be created, SpawnPlaceable calls EndBuyState, which
    // does nothing unless this flag is true. SelectPlaceable also reads it, to skip the upgrade
    // lookup.
    m_isBuying = true;
    // The cost has to be read before the buyable is moved into SpawnPlaceable below. A cost of 250
    // in a resource named Gold gives the text "<sprite name=Gold> 250".
    const ResourceAmount cost = shopObjectBuyable->Cost(*SaveData<BuyableSaveData>::Instance().buyableContainer);
    m_buyCurrentText->SetText(Format("<sprite name={0}> {1}", cost.resource->Name, cost.amount));
    SpawnPlaceable(std::move(shopObjectBuyable), type);
}

void TilePlaceableControllerMB::SpawnPlaceable(Ptr<const ShopObjectBuyable> buyable, PlaceableType type) {
    // Kept as a member because BuyCurrent and EndBuyState hand it to the purchase event long after
    // this call has returned.
    m_currentBuyable = std::move(buyable);
    const Ref<PlacedShopObject> placeable =
        PlacedShopObject::CreatePlaceable(m_currentBuyable->shopObjectData->Id, {5, 5}, ShopOrientation::Down, type);
    // Main floor pieces and carpets get a view to drag about; for another type nothing is created
    // here beyond the logic object.
    if (type == PlaceableType::MainFloor || type == PlaceableType::Carpet) {
        const Ref<TilePlaceable> tiles = Cast<TilePlaceable>(placeable);
        if (!CreateTilePlaceable(tiles, TemplateOf(*tiles), true)) {
            // Tells the listeners that the purchase is off. When the piece was being placed
            // without buying, the flag is false and no event is raised.
            EndBuyState(true);
        }
    }
    ObjectUpdated();
}

// Takes no payment itself: it raises the event with a continuation, and the handler reports
// through that whether the purchase went through. Without a handler nobody could answer, so the
// call is dropped.
void TilePlaceableControllerMB::BuyCurrent() {
    if (!m_isBuying || !m_currentPlaceableMB || !OnObjectBoughtAndPlaced.HasHandlers()) {
        return;
    }
    // The continuation places the piece that was bought, and only while it is still the one being bought.
    OnObjectBoughtAndPlaced.Raise(
        true, m_currentBuyable, [self = Keep(this), bought = m_currentPlaceableMB](bool result) {
            // Time may pass before the handler answers. By then the controller may be gone, the
            // purchase cancelled, or another piece in hand, and in each case a late result must
            // not place anything.
            if (!self->IsAlive() || !self->m_isBuying || !bought || bought != self->m_currentPlaceableMB) {
                return;
            }
            if (!result) {
                self->CancelBuy();
                return;
            }
            self->PlacePlaceable(bought);
            SoundManager::Play(self->m_buttonClickSound);
            // Ends the purchase silently. HideControlsInternal calls EndBuyState(true), and with
            // the flag already false it does not report a bought piece as dropped.
            self->EndBuyState(false);
            // Runs after the flag is cleared, so the buy button gives way to the place button,
            // which stays greyed out.
            self->UpdateUI(false);
        });
}

void TilePlaceableControllerMB::EndBuyState(bool announce) {
    // The flag is cleared before the event is raised, so a handler that leads back here returns at
    // once and a purchase is reported as dropped no more than once.
    if (!std::exchange(m_isBuying, false)) {
        return;
    }
    if (announce) {
        OnObjectBoughtAndPlaced.Raise(false, m_currentBuyable, {});
    }
}

void TilePlaceableControllerMB::CancelBuy() {
    // Announced before the controls close; the EndBuyState in HideControlsInternal then finds
    // nothing left to do.
    EndBuyState(true);
    HideControls(false);
}

void TilePlaceableControllerMB::CancelButton() {
    if (m_isBuying) {
        CancelBuy();
    } else {
        CancelPlace();
    }
}

void TilePlaceableControllerMB::CancelPlace() {
    HideControls(true);
}

// The buttons that change the save.

void TilePlaceableControllerMB::PlaceCurrent() {
    if (!m_currentPlaceableMB) {
        return;
    }
    // A piece that came from the menu but is already in the grid, for example after an earlier
    // placement, falls through to the move branch.
    if (m_comingFromMenu && !m_shopGrid->IsExistingPlaceable(m_currentPlaceableMB->LogicPlaceable)) {
        PlacePlaceable(m_currentPlaceableMB);
    } else if (!MovePlaceable(m_currentPlaceableMB)) {
        // A false result means no request was sent, because the piece has not changed or does not
        // fit. Closing the controls deselects it, which puts the edited copy back to the grid's
        // position.
        HideControls(true);
        return;
    }
    // Greys out the place button while the request is under way, so that it is not sent twice.
    UpdateUI(false);
}

void TilePlaceableControllerMB::RemoveCurrent() {
    const Handle<TilePlaceableMB> view = m_currentPlaceableMB;
    if (!view) {
        return;
    }
    // A piece the grid does not hold has nothing to remove on the server. Deselecting with the
    // check releases its view, and no request is made.
    if (!m_shopGrid->IsExistingPlaceable(view->LogicPlaceable)) {
        DeselectPlaceable(true);
        return;
    }
    // Undoes an unconfirmed drag or turn. The edited copy then equals the logic object, so a
    // deselect before the answer finds no move to send.
    view->ResetToOrgOrientationAndPos();
    RemovePlaceable(view->LogicPlaceable->Position(), view->EditPlaceable->GetPlaceableType());
}

// True means that the request was sent, not that the piece is placed; the grid changes in the
// callback. On false nothing has been touched.
bool TilePlaceableControllerMB::PlacePlaceable(const Handle<TilePlaceableMB>& placeableMB) {
    const Ref<PlacedShopObject> placed = placeableMB->EditPlaceable;
    if (!m_shopGrid->CanPlace(placed.Get(), placed->GetPlaceableType(), placeableMB->LogicPlaceable.Get())) {
        return false;
    }
    m_placeableMBInProcess = placeableMB;
    // Started before the request so that the callback's clear comes after it. If no answer
    // arrives, the timer limits the lock to InputLockSeconds.
    EventSystemController::StartDisableInputTimer(InputLockSeconds);
    ShopGridValidationWrapper::PlacePlaceable(*placed, [self = Keep(this), placeableMB, placed](const BaseResponse&) {
        EventSystemController::ClearDisableInputTimer();
        // The save is updated even if the controller has been destroyed meanwhile; the work on
        // views alone depends on it being alive.
        ShopGridLogic::ApplyPlaceRule(placed, *Shop().ShopGrid, *Shop().furnitureInventory, StorageLimits());
        if (self->IsAlive()) {
            self->ApplyPlacement(placeableMB, placed);
        }
    });
    return true;
}

// Compares the view's edited copy, which follows the finger, with its logic object, which holds
// the grid's position. False means nothing was sent, and DeselectPlaceable relies on that to put
// the view back.
bool TilePlaceableControllerMB::MovePlaceable(const Handle<TilePlaceableMB>& placeableMB) {
    const Ref<PlacedShopObject> edit = placeableMB->EditPlaceable;
    const Ref<PlacedShopObject> logic = placeableMB->LogicPlaceable;
    if (edit->Position() == logic->Position() && edit->Orientation() == logic->Orientation()) {
        return false;
    }
    const PlaceableType type = edit->GetPlaceableType();
    if (!m_shopGrid->CanPlace(edit.Get(), type, logic.Get())) {
        return false;
    }
    m_placeableMBInProcess = placeableMB;
    EventSystemController::StartDisableInputTimer(InputLockSeconds);
    // Position and orientation are copied now because the edited copy can change while the request
    // is out. The server and the local rule thus get the same values.
    const Point from = logic->Position();
    const Point to = edit->Position();
    const ShopOrientation orientation = edit->Orientation();
    const FurnitureType furniture = ShopGridLogic::FurnitureTypeOf(*logic);
    ShopGridValidationWrapper::MovePlaceable(
        from, to, orientation, type,
        [self = Keep(this), placeableMB, logic, from, to, orientation, type, furniture](const BaseResponse&) {
            EventSystemController::ClearDisableInputTimer();
            ShopGridLogic::ApplyMoveRule(furniture, from, to, orientation, type, *Shop().ShopGrid,
                                         *Shop().furnitureInventory);
            if (self->IsAlive()) {
                self->ApplyMove(placeableMB, logic, from, to, orientation, type);
            }
        });
    return true;
}

bool TilePlaceableControllerMB::RemovePlaceable(Point placeablePosition, PlaceableType placeableType) {
    if (!m_shopGrid->CanRemove(placeablePosition, placeableType)) {
        return false;
    }
    // Fetched before the rule changes the grid, since ApplyRemoval still needs the object to find
    // the views that show it.
    const Ref<PlacedShopObject> logic = m_shopGrid->GetPlaceableOnTile(placeablePosition, placeableType);
    // The selection at the time of the request. It may be empty or differ from the selection when
    // the answer comes, so ApplyRemoval compares the object as well.
    const Handle<TilePlaceableMB> view = m_currentPlaceableMB;
    m_placeableMBInProcess = view;
    EventSystemController::StartDisableInputTimer(InputLockSeconds);
    const FurnitureType furniture = ShopGridLogic::FurnitureTypeOf(*logic);
    ShopGridValidationWrapper::RemovePlaceable(
        placeablePosition, placeableType,
        [self = Keep(this), view, logic, placeablePosition, placeableType, furniture](const BaseResponse&) {
            EventSystemController::ClearDisableInputTimer();
            ShopGridLogic::ApplyRemoveRule(furniture, placeablePosition, placeableType, *Shop().ShopGrid,
                                           *Shop().furnitureInventory, StorageLimits());
            if (self->IsAlive()) {
                self->ApplyRemoval(view, logic, placeableType);
            }
        });
    return true;
}

void TilePlaceableControllerMB::ApplyPlacement(const Handle<TilePlaceableMB>& placeableMB,
                                               const Ref<PlacedShopObject>& placed) {
    // Fails if the view was released while waiting, or if it now edits a different object; the
    // grid is already updated either way.
    if (placeableMB && placeableMB->EditPlaceable == placed) {
        // The object in the grid is now the view's own, and the one it held becomes the copy that is edited.
        placeableMB->EditPlaceable = std::exchange(placeableMB->LogicPlaceable, placed);
        // After the swap the edited copy still has the old coordinates. With the placed object at
        // {7,3} and the former logic object at {5,5}, this brings the copy to {7,3}.
        placeableMB->ResetToOrgOrientationAndPos();
    }
    if (m_currentPlaceableMB) {
        m_currentPlaceableMB->SetOccupiedFloorsDirty();
        if (m_currentPlaceableMB == placeableMB) {
            DeselectPlaceable(false);
        }
    }
    ObjectUpdated();
    HideControls(true);
    EditingStateChanged();
}

void TilePlaceableControllerMB::ApplyMove(const Handle<TilePlaceableMB>& placeableMB,
                                          const Ref<PlacedShopObject>& logic, Point /*from*/, Point /*to*/,
                                          ShopOrientation /*orientation*/, PlaceableType /*type*/) {
    // The piece is often deselected before the answer comes. If another one is in hand by then,
    // its controls stay open.
    if (placeableMB && placeableMB == m_currentPlaceableMB) {
        DeselectPlaceable(false);
        HideControls(true);
    }
    // The view that shows the object now, which need not be the one that asked.
    for (const Handle<TilePlaceableMB>& view : m_tilePlaceableMBs) {
        // The piece in hand is skipped, since resetting it would throw away the player's current
        // edit.
        if (view->LogicPlaceable == logic && view != m_currentPlaceableMB) {
            // Marks the tiles under the edited copy; the second call, after the reset, marks those
            // at the confirmed position. Both are needed when the two differ.
            view->SetOccupiedFloorsDirty();
            view->ResetToOrgOrientationAndPos();
            SetPlaceableWorldRotation(*view);
            SetPlaceableWorldPosition(*view);
            view->SetOccupiedFloorsDirty();
        }
    }
    ObjectUpdated();
    EditingStateChanged();
}

void TilePlaceableControllerMB::ApplyRemoval(const Handle<TilePlaceableMB>& placeableMB,
                                             const Ref<PlacedShopObject>& logic, PlaceableType /*type*/) {
    // Deselect first, without the check that would release the view, so that it is released exactly once.
    if (m_currentPlaceableMB &&
        (m_currentPlaceableMB == placeableMB || m_currentPlaceableMB->LogicPlaceable == logic)) {
        DeselectPlaceable(false);
    }
    // With the removed piece already deselected, this cannot try to move or release it. A
    // different piece in hand is settled in the usual way.
    HideControls(true);
    DestroyPlaceables({logic});
    ObjectUpdated();
    EditingStateChanged();
}

void TilePlaceableControllerMB::UpdateObjectAfterUpgrade(const Handle<TilePlaceableMB>& placeableMB,
                                                         const Ref<UpgradableShopObject>& upgradableShopObject) {
    HideControls(true, std::nullopt, true);
    // Checked after the controls are hidden, because hiding deselects, and that destroys a view
    // whose piece is not in the grid.
    if (!placeableMB) {
        return;
    }
    // Position and logic object are taken while the view exists. The reference also keeps the
    // piece valid after the view is released below.
    const Vector3 position = placeableMB->GetTransform()->Position();
    const Ref<TilePlaceable> logic = placeableMB->LogicTile();
    const Ptr<const PlacedMainFloorShopObject> piece = As<PlacedMainFloorShopObject>(logic.Get());
    const Ptr<const MainFloorShopObjectScriptable> asset =
        piece ? MainFloorShopObjectScriptable::Of(piece->BaseShopObject()) : nullptr;
    if (asset) {
        const LevelCosmetic& cosmetic = asset->GetHighestAvailableCosmetics(upgradableShopObject.Get());
        // True when the previous level did not yet reach this look. With a requirement of 5,
        // reaching level 5 swaps the model (4 < 5), while level 6 keeps it (5 < 5 is false).
        if (upgradableShopObject->upgradeLevel - 1 < cosmetic.m_upgradeLevelReq) {
            ReleasePlaceable(placeableMB);
            CreateTilePlaceable(logic, TemplateOf(*piece->BaseShopObject(), cosmetic.m_prefabRef), false);
        }
    }
    if (const Handle<ParticleManager>& particles = ParticleManager::Instance()) {
        ParticleManager::PlayParticle(particles->m_upgradeShopObjectRef, position);
    }
}

void TilePlaceableControllerMB::UpgradeCurrent() {
    if (m_currentPlaceableMB && m_upgradableShopObject) {
        UpgradeShopObjectWindow::Open(Handle(this), m_currentPlaceableMB, m_upgradableShopObject);
    }
}

void TilePlaceableControllerMB::ShowFurnitureShop() {
    ShowFurnitureShopInternal(m_shopTargetFurniture);
    // The target serves one opening; the next call opens the shop without one unless it is set
    // again.
    m_shopTargetFurniture = nullptr;
}

void TilePlaceableControllerMB::ShowFurnitureShopInternal(Ptr<const ShopObjectData> target) {
    // Settles the piece in hand first: an unplaced one is released, and a pending purchase is
    // dropped.
    HideControls(false);
    FurnitureShopMenu::Open(Handle(this), target);
}

} // namespace Velmor
