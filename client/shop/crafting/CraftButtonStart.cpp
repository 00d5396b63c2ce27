// A craft started from the crafting menu: refused for its reason, or predicted, sent and flown to its slot.
#include "client/designdata/ResourceScriptable.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/crafting/CraftButtonShared.h"
#include "client/shop/crafting/CraftSlotDisplay.h"
#include "client/shop/crafting/CraftingMenu.h"
#include "client/shop/crafting/RecipeLevelUpWindow.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/protocol/responses/CraftResponses.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeBuffManager.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/scene/SceneObject.h"

namespace Velmor {

using namespace CraftButtonShared;
namespace {

// The resource needs an entry among the scriptables, as the result of the lookup is used
// unchecked.
AssetReference SpriteOf(Ptr<const Resource> resource) {
    return ResourceScriptable::Instances[*resource]->m_spriteRef;
}

} // namespace

// Entry point for a recipe picked in the menu. The check runs before anything is changed, so a
// refused craft leaves slots and resources as they were.
void CraftButton::CraftCallback(Ref<CraftRecipeRecord> selectedRecord) {
    // Noted before anything else, because some refusals close the menu and ShowStart has to know
    // whether a card was there to fly from.
    const bool menuExisted = WindowManager::GetExistingWindow<CraftingMenu>(false) != nullptr;
    using CraftLogic::StartCraftRefusal;
    // Promised costs count as spent here, so two quick starts cannot both rely on the same
    // ingredients.
    const StartCraftRefusal refusal = CraftLogic::CheckStartCraftItem(*selectedRecord, PredictedResourceCost(), Slots(),
                                                                      ShopSave::Purse(), ShopSave::Furniture());
    switch (refusal) {
        case StartCraftRefusal::None: StartCraft(selectedRecord, menuExisted); return;
        case StartCraftRefusal::WorkbenchTooLow: LeadToWorkbench(*selectedRecord->craftRecipe); return;
        case StartCraftRefusal::MissingIngredients: TellMissingIngredients(*selectedRecord); return;
        case StartCraftRefusal::NoEmptySlot: OfferNextSlot(); return;
        case StartCraftRefusal::NoStorage: LeadToFirstContainer(selectedRecord->CraftedResource()->CraftingCategory());
    }
}

// The craft shows at once and the server's answer is worked in later. CraftCallback has already
// ruled out that no slot is free, so the slot is used without a test.
void CraftButton::StartCraft(const Ref<CraftRecipeRecord>& record, bool menuExisted) {
    const Ref<CraftSlot> slot = CraftSlot::GetEmptyCraftSlot(Slots());
    // Kept because the prediction may raise the level of this same record.
    const int levelBefore = record->craftLevel;
    // Ties the promised costs to this one craft, since several answers can be out at the same
    // time.
    const int ticket = ++m_lastTicket;
    // Filled by the prediction and read when the answer comes, long after this method has
    // returned. The list is therefore shared and not a local value.
    const auto costs = MakeRef<std::vector<ResourceAmount>>();
    CraftValidationWrapper::StartCraftItem(
        *record->craftRecipe, [&] { *costs = PredictStart(*record, *slot, ticket); },
        [self = Keep(this), record, slot, costs, ticket](const StartCraftServerResponse& answer) {
            ApplyStartAnswer(answer, *record, *slot, *costs);
            // The scene may have been left meanwhile: the save has the outcome, and only the views are gone.
            if (self->IsAlive()) {
                self->OnStartAnswered(*slot, ticket);
            }
        });
    // Comes after the prediction, so that the display is set up from a slot that already holds the
    // craft.
    ShowStart(record, slot, menuExisted);
    // This comparison counts on the prediction having run by now, so the level window need not
    // wait for the server.
    if (record->craftLevel > levelBefore) {
        RecipeLevelUpWindow::QueueRecipeLevelUp(record);
    }
}

// The prediction is not given the purse; payment happens in ApplyStartAnswer. Until then the costs
// are held as promises under the ticket. Ticket 7 with two costs adds two entries, and its answer
// removes both while those of ticket 8 stay.
std::vector<ResourceAmount> CraftButton::PredictStart(CraftRecipeRecord& record, CraftSlot& slot, int ticket) {
    std::vector<ResourceAmount> costs = CraftLogic::StartCraftItemClient_Predict(
        record, slot, ShopSave::Furniture(), ShopSave::Missions(), ShopSave::RewardParameters());
    for (const ResourceAmount& cost : costs) {
        m_predictedResourceCost.push_back({ticket, cost});
    }
    return costs;
}

void CraftButton::ShowStart(const Ref<CraftRecipeRecord>& record, const Ref<CraftSlot>& slot, bool menuExisted) {
    const Handle<CraftSlotDisplay> display = SetupDisplay(slot);
    const Ptr<const Resource> crafted = record->CraftedResource();
    // A craft that was started without the menu has no card, so the flight gets no starting point.
    if (!menuExisted) {
        FlyToDisplay(display, crafted, nullptr);
        return;
    }
    const Handle<CraftingMenu> menu = WindowManager::GetExistingWindow<CraftingMenu>(false);
    // If the menu has closed meanwhile or shows no card for the recipe, the flight is left out and
    // the display stays as SetupDisplay left it.
    if (const auto card = menu ? menu->RefreshSpecificItem(record) : nullptr) {
        FlyToDisplay(display, crafted, card->GetTransform());
    }
}

void CraftButton::ApplyStartAnswer(const StartCraftServerResponse& answer, CraftRecipeRecord& record, CraftSlot& slot,
                                   const std::vector<ResourceAmount>& costs) {
    // The predicted costs are passed along with the refund from the answer, because this is the
    // step in which the purse is settled.
    CraftLogic::StartCraftItemClient(record, slot, answer.completionTime, answer.previouslyCrafted,
                                     answer.randomedQuality, answer.craftAmount, answer.refundCost,
                                     ShopSave::Furniture(), ShopSave::Purse(), costs);
    RecipeBuffManager& buffs = *CraftSaveData::Instance().recipeBuffManager;
    buffs.expiredCraftTimeBuffs.clear();
    buffs.expiredRecipeValueBuffs.clear();
    AnalyticsManager::Instance()->LogEvent("crafteditem", "item", record.craftRecipe->Name);
}

// Runs after ApplyStartAnswer. The amount came with the answer, so only now can the badge for a
// doubled craft be right.
void CraftButton::OnStartAnswered(const CraftSlot& slot, int ticket) {
    if (const Handle<CraftSlotDisplay> display = DisplayOf(slot)) {
        display->CheckDoubleCraft();
    }
    // The promise is dropped only after the purse has been settled; dropped earlier, the same
    // ingredients would look free for a moment.
    std::erase_if(m_predictedResourceCost, [ticket](const PredictedCost& each) { return each.ticket == ticket; });
}

std::vector<ResourceAmount> CraftButton::PredictedResourceCost() const {
    return Select(m_predictedResourceCost, &PredictedCost::cost);
}

Handle<CraftSlotDisplay> CraftButton::DisplayOf(const CraftSlot& slot) const {
    // Compares the slot objects themselves and not their ids, so it finds a display only for the
    // very slot that it was set up with.
    return FirstOrDefault(m_slotDisplayInstances,
                          [&](const Handle<CraftSlotDisplay>& each) { return each->GetCraftSlot().Get() == &slot; });
}

void CraftButton::FlyToDisplay(const Handle<CraftSlotDisplay>& display, Ptr<const Resource> resource,
                               Handle<Transform> start) {
    // The display is hidden until the item lands on it. For that reason the flight must not wait
    // for its target to become active, or it would wait for its own end.
    display->Owner()->SetActive(false);
    FlyingRewardManager::ShowReward(SpriteOf(resource), start, 1,
                                    {.parameterType = ParameterType::StartCraft,
                                     .target = display->GetTransform(),
                                     .allRewardsFinishedCallback =
                                         [display] {
                                             // The display may have been destroyed or its slot
                                             // removed during the flight, and an emptied display
                                             // must stay hidden.
                                             if (display && display->GetCraftSlot()) {
                                                 display->Owner()->SetActive(true);
                                             }
                                         },
                                     .playScaleTweenOnArrival = true,
                                     .waitForTargetToBeActive = false});
}

} // namespace Velmor
