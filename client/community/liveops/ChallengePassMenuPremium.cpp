// The challenge pass window's premium track, offered while the player can buy it, and bought.
#include "client/community/liveops/ChallengePassMenu.h"
#include "client/community/liveops/ChallengePassMenuShared.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/scene/Log.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace ChallengePassMenuShared;
namespace {

// Takes the price from the saved pass's premium buyable and the state in the buyable container.
// SavedProgress() is dereferenced straight away, so a pass has to be in the save when this is
// called.
ResourceAmount PremiumCost() {
    return SavedProgress()->ChallengePassData()->premiumBuyable->Cost(*BuyableSaveData::Instance().buyableContainer);
}

} // namespace

void ChallengePassMenu::OnPremiumCurrencyChanged(ResourceRecord& record, int /*change*/) {
    // The pass test comes first, so no price is looked up while the window holds no pass. Changes
    // to resources other than the one the premium track costs leave the button alone.
    if (m_challengePassProgress && record.resource == PremiumCost().resource) {
        RefreshBuyPremiumButton();
    }
}

void ChallengePassMenu::RefreshBuyPremiumButton() {
    m_buyPremiumButton->Owner()->SetActive(CanBuyPremium());
}

bool ChallengePassMenu::CanBuyPremium() const {
    return ChallengePassBuyableLogic::CanBuyChallengePassBuyable(
        SavedProgress(), *ResourceSaveData::Instance().inventory, *BuyableSaveData::Instance().buyableContainer);
}

// A click ends in one of three ways: the purchase starts, the player is guided to the resource
// that is short, or a general failure message appears.
void ChallengePassMenu::BuyPremiumClick() {
    const Ref<ChallengePassProgress> progress = SavedProgress();
    if (CanBuyPremium()) {
        BuyPremium(progress);
        return;
    }
    if (progress && progress->challengePass) {
        const ResourceAmount cost = PremiumCost();
        if (!ResourceSaveData::Instance().inventory->CanRemoveResource(cost)) {
            // The guide gets the full price, not the shortfall: with a cost of 500 and 300 in the
            // inventory, it is passed 500.
            GuideHelper::NotEnoughResource(cost.resource, cost.amount);
            return;
        }
    }
    TooltipManager::GlobalMessage(TooltipLocalizations::PurchaseFailed());
}

void ChallengePassMenu::BuyPremium(Ref<ChallengePassProgress> progress) {
    EventSystemController::StartDisableInputTimer(5);
    // Nothing is paid or unlocked until the answer arrives. The callback then reads the saved pass
    // afresh, and applies the purchase even if the window has closed meanwhile; only the redraw
    // needs a live window.
    ChallengePassValidation::BuyPremiumChallengePass(*progress, [self = Keep(this)](const BaseResponse&) {
        EventSystemController::ClearDisableInputTimer();
        PlayerSave& save = SaveManager::SaveInstance();
        if (!ChallengePassBuyableLogic::Purchase(
                SavedProgress(), *ResourceSaveData::Instance().inventory, *BuyableSaveData::Instance().buyableContainer,
                *MissionSaveData::Instance().MissionContainer, ClaimMissionRewardParameters(save))) {
            Log::Error("Validation said purchase was ok but logic said no. This should never happen!");
            return;
        }
        if (self->IsAlive() && self->m_challengePassProgress) {
            self->ShowAll();
        }
    });
}

} // namespace Velmor
