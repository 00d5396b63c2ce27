// A busy craft slot tapped: collected once it is finished, or finished early for gems.
#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/merge/windows/TimeSpeedupMenu.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/crafting/CraftButtonShared.h"
#include "client/shop/crafting/CraftSlotDisplay.h"
#include "client/shop/crafting/CraftingMenu.h"
#include "client/shop/crafting/QualityItemCraftedWindow.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/prompts/BlockPrompt.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/ResourceLimitContainer.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"

namespace Velmor {

using namespace CraftButtonShared;
// A tap ends in one of four ways. An unfinished craft is waited for, ignored or offered for gems;
// a finished one is collected if the storage has room, and otherwise stays in its slot while the
// player is led to more storage. A completion time equal to now counts as finished, which is the
// same limit that CollectWhenFinished waits for.
void CraftButton::OnDisplayClicked(CraftSlotDisplay& display) {
    const Ref<CraftSlot> slot = display.GetCraftSlot();
    if (!slot) {
        return;
    }
    if (slot->completionTime > TimeWrapper::UtcNow()) {
        // A block prompt that points at this very button lets the player do nothing else, so the
        // tap is kept and carried out once the craft is finished. The prompt has to outlast the
        // tap, and CollectWhenFinished clears it at its end.
        if (display.m_button && BlockPrompt::CurrentExecuteButton() == display.m_button) {
            BlockPrompt::SetBlockButtonWillBeClearedManually(true);
            StartRoutine(CollectWhenFinished(Handle(&display)));
            return;
        }
        // A craft without a known end, marked by MaxValue, has no remaining time that gems could
        // shorten, and a running tutorial is not to be interrupted by the offer.
        if (MergeMapTutorialManager::HasActiveTutorial() || slot->completionTime == TimeWrapper::MaxValue) {
            return;
        }
        const auto buyable = GridItemSpeedupBuyableScriptable::Instances["speed_up_gem_buyable"];
        // The menu gets the button as its IGemSpeedUpMB, so a purchase made there comes back
        // through PurchaseGemSpeedup.
        WindowManager::Show<TimeSpeedupMenu>([self = Keep(this), slot, buyable](TimeSpeedupMenu& menu) {
            menu.Setup(self, slot, nullptr, nullptr, buyable, nullptr);
        });
        return;
    }
    // The room is checked for the whole amount, so a doubled craft is collected completely or not
    // at all.
    if (m_resourceLimitContainer->CanAddAmountCrafted(slot->craftedResource, slot->amount)) {
        Collect(display);
    } else {
        LeadToStorage(slot->craftedResource);
    }
}

// Input stays blocked for the whole wait. The wait also ends when the display is gone or has lost
// its slot, as the block would otherwise never be lifted.
Routine CraftButton::CollectWhenFinished(Handle<CraftSlotDisplay> display) {
    EventSystemController::SetHardBlock(true, Handle<Component>(this));
    co_await Until([display] {
        return !display || !display->GetCraftSlot() || display->GetCraftSlot()->completionTime <= TimeWrapper::UtcNow();
    });
    EventSystemController::SetHardBlock(false, Handle<Component>(this));
    // The tap is repeated from the start rather than collected directly, so the slot and the
    // storage are checked again as they are now.
    if (display) {
        OnDisplayClicked(*display);
    }
    PromptManager::ClearBlockButton();
}

// Needs a display whose slot is set and finished, and storage with room for it; OnDisplayClicked
// checks all of this beforehand.
void CraftButton::Collect(CraftSlotDisplay& display) {
    const Ref<CraftSlot> slot = display.GetCraftSlot();
    display.Owner()->SetActive(false);
    // Resource, amount and quality are copied out before the slot is handed over for completion,
    // because the menu, the quality window and the flight below still need them afterwards.
    const Ptr<const Resource> resource = slot->craftedResource;
    const int amount = slot->amount;
    const ItemQuality quality = slot->itemQuality;
    const size_t statesBefore = StateManager::States().size();
    CraftValidationWrapper::CompleteCraftItem(*slot, [&] {
        CraftLogic::CompleteCraftItem(*slot, ShopSave::Purse(), ShopSave::Missions(), ShopSave::RewardParameters());
    });
    if (const Handle<CraftingMenu> menu = WindowManager::GetExistingWindow<CraftingMenu>(false)) {
        if (const Ref<CraftRecipeRecord> record =
                CraftSaveData::Instance().recipeInventory->GetRecordByCraftedResource(resource)) {
            menu->RefreshSpecificItem(record);
        }
    }
    // Better than common quality gets a window of its own; a common item just flies from the
    // display to its counter in the HUD, and without a HUD nothing is shown.
    if (quality > ItemQuality::Common) {
        QualityItemCraftedWindow::DisplayReceivedQualityItem(CraftedItemAmount(resource, amount, quality));
    } else if (const Handle<MainUIHelper> hud = MainUIHelper::Instance()) {
        FlyingRewardManager::ShowReward(*resource, display.GetTransform(), 1,
                                        {.parameterType = ParameterType::Craft,
                                         .target = hud->GetResourceTransform(resource),
                                         .playScaleTweenOnArrival = true,
                                         .waitForTargetToBeActive = true});
    }
    if (StateManager::States().size() != statesBefore) {
        StateManager::ForceUpdateStateEvents();
    }
    SoundManager::Play(m_collectSound);
    UpdateUI();
}

void CraftButton::PurchaseGemSpeedup(IGemSpeedUp& gemSpeedUp, const GridItemSpeedupBuyableScriptable& buyable) {
    // The menu hands back only the interface, so the slot is looked up again by its id. If no slot
    // has that id, nothing is sent.
    const Ref<CraftSlot> slot = FirstOrDefault(
        Slots(), [id = gemSpeedUp.GetIdentifier().id](const Ref<CraftSlot>& each) { return each->Id == id; });
    if (!slot) {
        return;
    }
    const auto request = MakeRef<CraftSlotGemSpeedUpValidationData>(buyable.m_baseData, slot->Id);
    // The callback holds the slot and the offer itself and not the button, so the answer can be
    // applied even when the scene has been left.
    GemSpeedUpValidation::Purchase(request, [slot, offer = buyable.m_baseData](const BaseResponse&) {
        // The price is taken before the purchase touches the slot, so that a refusal can name the
        // amount that was asked for.
        const ResourceAmount cost = GemSpeedUpBuyableLogic::GetDynamicCost(*slot, offer);
        if (!GemSpeedUpBuyableLogic::Purchase(*slot, offer, ShopSave::Purse(), ShopSave::Purchases(),
                                              *ResourceSaveData::Instance().workManager, ShopSave::Missions(),
                                              ShopSave::RewardParameters())) {
            GuideHelper::NotEnoughResource(cost.resource, cost.amount);
            return;
        }
        Log::Info(Format("{0} gemspeedup cost {1}", "CraftButton",
                         GemSpeedUpBuyableLogic::GetDynamicCost(*slot, offer).amount));
    });
}

} // namespace Velmor
