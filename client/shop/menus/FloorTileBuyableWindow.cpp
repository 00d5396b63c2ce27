/*
 * Sells two packs of floor tiles: it hands them to the base window, holds back the button of a
 * pack that would break the tile limit, and buys the chosen one. A purchase goes to the server
 * first and reaches the save only in the callback of the answer. The limit is worked out from the
 * purse and the grid as they stand when the window fills its texts.
 */
#include "client/shop/menus/FloorTileBuyableWindow.h"

#include "client/designdata/buyables/ShopBuyableScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/resources/ResourceBuyButton.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float PurchaseInputBlockSeconds = 2;

// A null pack counts as within the limit and is not passed to the logic.
bool ExceedsLimit(Ptr<const FloorTileBuyable> pack) {
    return pack && FloorTileBuyableLogic::WillPurchaseExceedLimit(pack, ShopSave::Purse(), ShopSave::Grid());
}

} // namespace

void FloorTileBuyableWindow::Describe(Type<FloorTileBuyableWindow>& type) {
    type.Base<BuyableWindow<>>()
        .Field("m_buyableScriptable", &FloorTileBuyableWindow::m_buyableScriptable)
        .Field("m_premiumBuyableScriptable", &FloorTileBuyableWindow::m_premiumBuyableScriptable)
        .Field("m_floorTileAmountText", &FloorTileBuyableWindow::m_floorTileAmountText);
}

Ptr<const FloorTileBuyable> FloorTileBuyableWindow::Buyable() const {
    return m_buyableScriptable->m_baseData;
}

Ptr<const FloorTileBuyable> FloorTileBuyableWindow::SecondaryBuyable() const {
    return m_premiumBuyableScriptable->m_baseData;
}

void FloorTileBuyableWindow::OnShow() {
    // The packs are the window's own, so it always has something to offer.
    SetBuyable(Buyable(), SecondaryBuyable());
    BuyableWindow::OnShow();
}

void FloorTileBuyableWindow::InternalOnShow() {
    m_floorTileAmountText->SetText(Format("x{0}", Buyable()->floorTileAmount));
    // Each pack is held to the limit by itself, since the second may be the larger.
    const bool firstExceeds = ExceedsLimit(Buyable());
    const bool secondExceeds = ExceedsLimit(SecondaryBuyable());
    m_resourceBuyButton->SetExtraInteractable(!firstExceeds);
    // The second button may be absent; the first is taken to be there.
    if (m_secondaryBuyButton) {
        m_secondaryBuyButton->SetExtraInteractable(!secondExceeds);
    }
    // One pack over the limit is enough to change the text: if only the second is too large, the
    // first button is not held back, yet the text names the limit.
    if (firstExceeds || secondExceeds) {
        m_descriptionText->SetText(
            GeneralLocalizations::FloorTilesReachedLimit(ShopGridData::instance->m_maxFloorTiles));
    }
}

void FloorTileBuyableWindow::PurchaseBuyableButton(Ptr<const FloorTileBuyable> buyable) {
    EventSystemController::StartDisableInputTimer(PurchaseInputBlockSeconds);
    BuyableValidationWrapper::PurchaseFloorTileBuyable(
        *buyable, [self = Keep(this), buyable](const PurchaseBuyableServerResponse&) {
            // The save is changed before the check for a live window, so a purchase that is
            // answered after the window has gone still counts.
            FloorTileBuyableLogic::Purchase(buyable, ShopSave::Purse(), ShopSave::Purchases(), ShopSave::Missions(),
                                            ShopSave::RewardParameters());
            EventSystemController::ClearDisableInputTimer();
            if (self->IsAlive()) {
                self->AfterPurchaseLogicSuccess(buyable);
            }
        });
}

} // namespace Velmor
