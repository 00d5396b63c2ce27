/*
 * Runs the tailor's window and the pages on which a worker makes goods. The menu accepts one
 * building type, chooses the production page and binds it to the building; the page then reads the
 * save each time it is shown, and offers either a worker to send or a countdown and a claim.
 * Sending and claiming both change the save first and then call OnShow again, so the page follows
 * what the save says rather than what the button intended. A countdown that runs out takes the
 * same path. SetBuildingType has to come before a production page is shown, because its level and
 * building type are read through the stored state.
 */
#include "client/community/city/ProductionMenu.h"

#include "client/community/city/InvestmentTab.h"
#include "client/designdata/ResourceScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/time/Timer.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/lists/ObjectPool.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/tabs/TabButton.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ProductionSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr const char* ClaimText = "Claim to receive reward";

// The enum's number is the index into the list of levels, so the type must have an entry there.
std::string LocalizedBuilding(InvestmentBuildingType type) {
    return LocalizationExtensions::GetLocalizedBuildingName(*InvestmentLevels::instances[static_cast<int>(type)]);
}

// The flying reward starts at the given picture, so callers run this before they redraw the page,
// which may switch that picture off.
void ShowReceived(const ResourceAmount& received, const Handle<Image>& from) {
    TooltipManager::GlobalMessage(
        Format("You received {0} {1}", received.amount, LocalizationExtensions::GetLocalizedName(*received.resource)));
    FlyingRewardManager::ShowReward(*received.resource, from->Owner()->GetTransform(), received.amount,
                                    {.parameterType = ParameterType::Craft, .waitForTargetToBeActive = true});
}

} // namespace

void ProductionTab::Describe(Type<ProductionTab>& type) {
    type.Base<Tab>()
        .Field("m_claimProductionButton", &ProductionTab::m_claimProductionButton)
        .Field("m_sendWorkerButton", &ProductionTab::m_sendWorkerButton)
        .Field("m_productionTimerText", &ProductionTab::m_productionTimerText)
        .Field("m_producedResourceImg", &ProductionTab::m_producedResourceImg)
        .Field("m_producedResourceAmountText", &ProductionTab::m_producedResourceAmountText);
}

// The page has no unlock rule of its own: it counts as unlocked while its tab button's object is
// switched on, which ProductionMenu::Setup decides. Without a button it stays locked.
bool ProductionTab::IsUnlocked() const {
    return m_tabButton && m_tabButton->Owner()->IsActiveSelf();
}

// BuildingType and Level go through this state without a null check, so this must run before the
// page is shown or a button is pressed.
void ProductionTab::SetBuildingType(InvestmentBuildingType productionType) {
    m_buildingState = AllianceSaveData::Instance().alliance->GetInvestmentState(productionType);
}

void ProductionTab::OnDestroy() {
    // The showing methods put a sprite into this picture through ContentLoader, and it is given
    // back here when the page goes away.
    ContentLoader::ReleaseSprite(m_producedResourceImg);
}

InvestmentBuildingType ProductionTab::BuildingType() const {
    return m_buildingState->BuildingType();
}

const InvestmentLevel& ProductionTab::Level() const {
    // The building's present level, which an alliance answer may have changed since the page was set up.
    return *AllianceSaveData::Instance().alliance->GetInvestmentState(BuildingType())->CurrentLevelData();
}

// Production that is already over can be claimed at once and needs no timer. A finish time equal
// to now counts as over, which matches the zero test in Timer_OnTimerTick.
void ProductionTab::ShowFinish(DateTime finishTime) {
    m_finishTime = finishTime;
    if (TimeWrapper::UtcNow() >= m_finishTime) {
        m_productionTimerText->SetText(ClaimText);
        m_claimProductionButton->SetInteractable(true);
        return;
    }
    // OnShow can come here again while a countdown is running; removing before adding keeps the
    // page from being ticked twice.
    Timer::OnTimerTick->Remove(this, &ProductionTab::Timer_OnTimerTick);
    Timer::OnTimerTick->Add(this, &ProductionTab::Timer_OnTimerTick);
    // The first tick is made by hand, so that the label does not keep its old text until the timer
    // next fires.
    Timer_OnTimerTick();
    m_claimProductionButton->SetInteractable(false);
}

// Called when a page is hidden, so that ticks no longer write to it or show it again. The finish
// time need not be cleared, since the next OnShow works it out afresh.
void ProductionTab::StopCountdown() {
    Timer::OnTimerTick->Remove(this, &ProductionTab::Timer_OnTimerTick);
}

void ProductionTab::Timer_OnTimerTick() {
    const TimeSpan remaining = m_finishTime - TimeWrapper::UtcNow();
    if (remaining.TotalSeconds() <= 0) {
        // The subscription ends before OnShow, which is the derived page's own and may start a new
        // countdown. It works out the finish from the save again, so a level that changed in the
        // meantime can still move it; otherwise ShowFinish now turns the claim button on.
        Timer::OnTimerTick->Remove(this, &ProductionTab::Timer_OnTimerTick);
        OnShow(false);
        return;
    }
    m_productionTimerText->SetText(TimeSpanExtensions::GetDisplayString(remaining));
}

void RefineryRecipeDisplay::Describe(Type<RefineryRecipeDisplay>& type) {
    type.Base<Component>()
        .Field("m_craftedResourceDisplay", &RefineryRecipeDisplay::m_craftedResourceDisplay)
        .Field("m_nameText", &RefineryRecipeDisplay::m_nameText)
        .Field("m_higlightImg", &RefineryRecipeDisplay::m_higlightImg)
        .Field("m_costDisplayParent", &RefineryRecipeDisplay::m_costDisplayParent)
        .Field("m_costDisplayTemplate", &RefineryRecipeDisplay::m_costDisplayTemplate)
        .Operation("OnButtonClicked", &RefineryRecipeDisplay::OnButtonClicked);
}

// The recipe must not be null. The cost displays are pooled, so setting another recipe reuses
// those already made, and the loop relies on the pool holding at least one display for each cost.
void RefineryRecipeDisplay::SetRecipe(Ptr<const CraftRecipe> craftRecipe,
                                      std::function<void(RefineryRecipeDisplay&)> selectAction) {
    m_craftRecipe = craftRecipe;
    m_selectAction = std::move(selectAction);
    m_craftedResourceDisplay->SetResource(craftRecipe->craftedResource);
    m_nameText->SetText(LocalizationExtensions::GetLocalizedName(*craftRecipe->craftedResource));
    const std::vector<ResourceAmount>& costs = craftRecipe->craftRecipeCosts;
    UseFirstOfPool(m_instances, CountOf(costs), m_costDisplayTemplate, m_costDisplayParent);
    for (int index = 0; index < CountOf(costs); ++index) {
        m_instances.at(index)->SetCost(costs.at(index));
    }
}

void RefineryRecipeDisplay::SetSelected(bool selected) const {
    m_higlightImg->SetActive(selected);
}

void RefineryRecipeDisplay::OnButtonClicked() {
    // The action is copied before the call, so it stays alive even if the callback gives this
    // display a new recipe and thereby replaces m_selectAction. An empty action makes the click do
    // nothing.
    if (const auto action = m_selectAction) {
        action(*this);
    }
}

void RefineryTab::Describe(Type<RefineryTab>& type) {
    type.Base<ProductionTab>()
        .Field("m_recipeDisplayTemplate", &RefineryTab::m_recipeDisplayTemplate)
        .Field("m_recipeDisplayParent", &RefineryTab::m_recipeDisplayParent)
        .Operation("SendWorkerButtonClicked", &RefineryTab::SendWorkerButtonClicked)
        .Operation("ClaimButtonClicked", &RefineryTab::ClaimButtonClicked);
}

// While the refinery works, the recipe list is neither filled nor shown. Otherwise the list is
// built anew, which also puts the selection back on the first recipe.
void RefineryTab::OnShow(bool /*firstCall*/) {
    if (ProductionSaveData::Instance().RefineryIsProducing(BuildingType())) {
        UpdateUIProducing();
        return;
    }
    SetupRecipeDisplays(Level());
    // Selecting the first recipe has already refreshed the page, but a level without recipes
    // selects nothing and depends on this call.
    UpdateUINotProducing();
}

void RefineryTab::OnHide() {
    StopCountdown();
}

// Fills the list from the recipe numbers that the level unlocks. The count is kept apart from the
// pool's size, so displays beyond it, such as those left from a longer list, take no part in
// selection.
void RefineryTab::SetupRecipeDisplays(const InvestmentLevel& level) {
    const std::vector<int>& recipes = level.Reward.UnlockedRefineryRecipes;
    m_recipeCount = CountOf(recipes);
    UseFirstOfPool(m_recipeDisplays, m_recipeCount, m_recipeDisplayTemplate, m_recipeDisplayParent);
    // The displays keep this callback, so it holds a handle and tests it: a click that comes after
    // the page is gone does nothing.
    const auto select = [tab = Handle<RefineryTab>(this)](RefineryRecipeDisplay& display) {
        if (tab) {
            tab->RecipeDisplaySelected(display);
        }
    };
    for (int index = 0; index < m_recipeCount; ++index) {
        m_recipeDisplays.at(index)->SetRecipe(CraftRecipe::GetInstance(recipes.at(index)), select);
    }
    // With no recipes, index 0 is not below count 0, so SelectedDisplay returns none.
    m_recipeIndex = 0;
    if (m_recipeCount > 0) {
        RecipeDisplaySelected(*m_recipeDisplays.front());
    }
}

Handle<RefineryRecipeDisplay> RefineryTab::SelectedDisplay() const {
    return m_recipeIndex < m_recipeCount ? m_recipeDisplays.at(m_recipeIndex) : nullptr;
}

// Goes through the whole list rather than stopping at the match, because the highlight of the
// previous choice has to be turned off too. A display that is not in the list leaves the index as
// it was.
void RefineryTab::RecipeDisplaySelected(RefineryRecipeDisplay& display) {
    for (int index = 0; index < m_recipeCount; ++index) {
        const bool chosen = m_recipeDisplays.at(index) == &display;
        m_recipeDisplays.at(index)->SetSelected(chosen);
        if (chosen) {
            m_recipeIndex = index;
        }
    }
    UpdateUINotProducing();
}

// Shows the recipe list and the send button, and describes the selected recipe. It runs again on
// each selection, since the text, the time and the button all depend on the recipe.
void RefineryTab::UpdateUINotProducing() {
    m_producedResourceImg->Owner()->SetActive(false);
    m_claimProductionButton->Owner()->SetActive(false);
    m_recipeDisplayParent->Owner()->SetActive(true);
    m_sendWorkerButton->Owner()->SetActive(true);
    const Handle<RefineryRecipeDisplay> selected = SelectedDisplay();
    if (!selected) {
        // A level that knows no recipe has nothing to send a worker for.
        m_productionTimerText->SetText("");
        m_sendWorkerButton->SetInteractable(false);
        return;
    }
    const InvestmentLevel& level = Level();
    const CraftRecipe& recipe = *selected->Recipe();
    // A recipe of 60 minutes with a modifier of 0.5 takes 30 minutes. UpdateUIProducing uses the
    // same product for the finish time, so the two must change together or the promised time and
    // the countdown will differ.
    const TimeSpan duration = TimeSpan::FromMinutes(recipe.completionTimeMinutes * level.Reward.RefineryTimeModifier);
    m_productionTimerText->SetText(Format("Send worker to produce {0} {1} ({2})", level.Reward.AmountProduced,
                                          LocalizationExtensions::GetLocalizedName(*recipe.craftedResource),
                                          TimeSpanExtensions::GetDisplayString(duration)));
    // Sending needs both an idle worker and the recipe's full cost in the inventory. This is
    // judged when the page is refreshed, not at the moment of the click.
    m_sendWorkerButton->SetInteractable(
        ResourceSaveData::Instance().workManager->IdleWorkers() > 0 &&
        ResourceSaveData::Instance().inventory->CanRemoveResource(recipe.craftRecipeCosts));
}

// The recipe comes from the save and not from the selection, which may be unset or point elsewhere
// after the page is reopened. It is used without a null check, so call this only while the
// refinery is producing.
void RefineryTab::UpdateUIProducing() {
    const ProductionSaveData& production = ProductionSaveData::Instance();
    const Ptr<const CraftRecipe> recipe = production.GetProducedRecipe(BuildingType());
    const InvestmentLevel& level = Level();
    m_sendWorkerButton->Owner()->SetActive(false);
    m_recipeDisplayParent->Owner()->SetActive(false);
    m_claimProductionButton->Owner()->SetActive(true);
    m_producedResourceImg->Owner()->SetActive(true);
    ContentLoader::SetSprite(ResourceScriptable::Instances[*recipe->craftedResource]->m_spriteRef,
                             m_producedResourceImg);
    m_producedResourceAmountText->SetText(Format("{0}", level.Reward.AmountProduced));
    // The finish is not read from the save but worked out from the start time and the present
    // level. A start at 10:00 with 60 minutes and a modifier of 0.5 ends at 10:30.
    ShowFinish(production.GetRefineryStartTime(BuildingType())
                   .AddMinutes(recipe->completionTimeMinutes * level.Reward.RefineryTimeModifier));
}

void RefineryTab::SendWorkerButtonClicked() {
    const Handle<RefineryRecipeDisplay> selected = SelectedDisplay();
    if (!selected) {
        return;
    }
    ProductionSaveData& production = ProductionSaveData::Instance();
    production.StartRefinery(BuildingType(), selected->Recipe(), SaveManager::SaveInstance());
    // StartRefinery reports nothing back here, so the save is asked whether production is running
    // before the message is shown. The page is redrawn in either case.
    if (production.RefineryIsProducing(BuildingType())) {
        TooltipManager::GlobalMessage("Started production in " + LocalizedBuilding(BuildingType()));
    }
    OnShow(false);
}

void RefineryTab::ClaimButtonClicked() {
    const std::optional<ResourceAmount> received =
        ProductionSaveData::Instance().ClaimRefinery(BuildingType(), SaveManager::SaveInstance());
    // When nothing was handed out, the page stays as it is and no message appears.
    if (!received) {
        return;
    }
    // The reward flies from the product's picture, and OnShow switches that picture off once the
    // refinery is idle, so the order matters.
    ShowReceived(*received, m_producedResourceImg);
    OnShow(false);
}

void FactoryTab::Describe(Type<FactoryTab>& type) {
    type.Base<ProductionTab>()
        .Operation("SendWorkerButtonClicked", &FactoryTab::SendWorkerButtonClicked)
        .Operation("ClaimButtonClicked", &FactoryTab::ClaimButtonClicked);
}

// The product is fixed by the level, so there is no list to choose from. Picture and amount are
// set before the branch because both states show them, and each branch then switches on one of the
// two buttons and switches off the other.
void FactoryTab::OnShow(bool /*firstCall*/) {
    const ProductionSaveData& production = ProductionSaveData::Instance();
    const CityUpgrade& upgrade = Level().Reward;
    const Ptr<const Resource> product = Resource::GetInstance(upgrade.FactoryProducedResource);
    ContentLoader::SetSprite(ResourceScriptable::Instances[*product]->m_spriteRef, m_producedResourceImg);
    m_producedResourceAmountText->SetText(Format("{0}", upgrade.AmountProduced));
    if (production.FactoryIsProducing(BuildingType())) {
        m_sendWorkerButton->Owner()->SetActive(false);
        m_claimProductionButton->Owner()->SetActive(true);
        // No modifier applies here: a start at 10:00 with 90 minutes ends at 11:30.
        ShowFinish(production.GetFactoryStartTime(BuildingType()).AddMinutes(upgrade.FactoryCompletionTimeMinutes));
        return;
    }
    m_claimProductionButton->Owner()->SetActive(false);
    m_productionTimerText->SetText(
        Format("Send worker to produce {0} {1} ({2})", upgrade.AmountProduced,
               LocalizationExtensions::GetLocalizedName(*product),
               TimeSpanExtensions::GetDisplayString(TimeSpan::FromMinutes(upgrade.FactoryCompletionTimeMinutes))));
    m_sendWorkerButton->Owner()->SetActive(true);
    // A factory asks for no materials, so an idle worker is enough.
    m_sendWorkerButton->SetInteractable(ResourceSaveData::Instance().workManager->IdleWorkers() > 0);
}

void FactoryTab::OnHide() {
    StopCountdown();
}

// Works like the refinery's version but has no selection to check; the message again depends on
// what the save says after the start.
void FactoryTab::SendWorkerButtonClicked() {
    ProductionSaveData& production = ProductionSaveData::Instance();
    production.StartFactory(BuildingType(), SaveManager::SaveInstance());
    if (production.FactoryIsProducing(BuildingType())) {
        TooltipManager::GlobalMessage("Started production in " + LocalizedBuilding(BuildingType()));
    }
    OnShow(false);
}

// An empty result leaves the page alone. After a successful claim, OnShow finds the factory's new
// state and can offer the send button again.
void FactoryTab::ClaimButtonClicked() {
    const std::optional<ResourceAmount> received =
        ProductionSaveData::Instance().ClaimFactory(BuildingType(), SaveManager::SaveInstance());
    if (!received) {
        return;
    }
    ShowReceived(*received, m_producedResourceImg);
    OnShow(false);
}

void ProductionMenu::Describe(Type<ProductionMenu>& type) {
    type.Base<TabMenu>()
        .Field("m_investmentTab", &ProductionMenu::m_investmentTab)
        .OptionalField("m_factoryTab", &ProductionMenu::m_factoryTab)
        .Field("m_refineryTab", &ProductionMenu::m_refineryTab);
}

void ProductionMenu::Setup(InvestmentBuildingType buildingType) {
    m_headline->SetText(LocalizedBuilding(buildingType));
    // Cleared before the type is checked, so that a refused building leaves SetupMenu with no tabs
    // instead of the page from an earlier call.
    m_currentProductionTab = nullptr;
    SetupAgain = true;
    if (buildingType != InvestmentBuildingType::Tailor) {
        Log::Error(InvalidBuilding);
        return;
    }
    // If the refinery page is missing, this stays null and the menu gets no tabs.
    m_currentProductionTab = m_refineryTab;
    if (m_refineryTab) {
        if (m_factoryTab) {
            // Switching off the button also locks the factory page, because IsUnlocked looks at
            // it; switching on the refinery's button unlocks that page in the same way.
            m_factoryTab->m_tabButton->Owner()->SetActive(false);
        }
        m_refineryTab->m_tabButton->Owner()->SetActive(true);
        m_refineryTab->SetBuildingType(InvestmentBuildingType::Tailor);
        m_investmentTab->SetBuildingType(InvestmentBuildingType::Tailor);
    }
}

// The information page comes first and the production page second. Without a production page even
// the information page is left out.
std::vector<Handle<Tab>> ProductionMenu::SetupMenu() {
    if (!m_currentProductionTab) {
        return {};
    }
    return {m_investmentTab, m_currentProductionTab};
}

} // namespace Velmor
