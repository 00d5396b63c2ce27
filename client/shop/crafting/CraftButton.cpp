#include "client/shop/crafting/CraftButton.h"

#include "client/characters/inventory/InventoryMenu.h"
#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/frame/state/StateManager.h"
#include "client/merge/windows/TimeSpeedupMenu.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/missions/guide/GridItemSearchFilter.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/crafting/CraftButtonShared.h"
#include "client/shop/crafting/CraftSlotDisplay.h"
#include "client/shop/crafting/CraftingMenu.h"
#include "client/shop/crafting/QualityItemCraftedWindow.h"
#include "client/shop/crafting/RecipeLevelUpWindow.h"
#include "client/shop/crafting/UnlockCraftSlotWindow.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/furniture/ShopGridManagerSearchFilter.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/prompts/BlockPrompt.h"
#include "client/ui/prompts/Prompt.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/craft/UnlockCraftSlotLogic.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/protocol/responses/CraftResponses.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeBuffManager.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceLimitContainer.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace CraftButtonShared;
namespace {

constexpr float PromptSeconds = 3;
constexpr float UnlockInputBlockSeconds = 5;
constexpr std::string_view ShopSceneState = "ShopSceneInitializer";
constexpr std::string_view BoardSceneState = "GridTileManager";

int EmptySlotCount() {
    return static_cast<int>(std::ranges::count_if(Slots(), [](const Ref<CraftSlot>& slot) { return slot->Empty(); }));
}

const CatalogueText<std::string> StillNeeded{"Crafting", "tooltip_stillNeeded"};

/// What the inventory lacks of each cost that it cannot pay, as "2 Lavender, 1 Mint Tonic".
std::string MissingIngredients(const Inventory& inventory, const std::vector<ResourceAmount>& costs) {
    std::vector<std::string> missing;
    for (const ResourceAmount& cost : costs) {
        if (inventory.CanRemoveResource(cost)) {
            continue;
        }
        const Ref<ResourceRecord> record = inventory.GetRecord(cost.resource);
        const Ref<CraftedItemRecord> crafted = As<CraftedItemRecord>(record);
        const int held = !record                                 ? 0
                         : crafted && cost.IsCraftedItemAmount() ? crafted->GetQualityAmount(cost.quality)
                                                                 : record->GetAmount();
        missing.push_back(Format("{0} {1}", std::max(1, cost.amount - held),
                                 LocalizationExtensions::GetLocalizedName(*cost.resource)));
    }
    return Join(missing, ", ");
}

bool InShop() {
    return StateManager::HasState(ShopSceneState);
}

/// The placed workbench of a category is found by the name of its first look.
std::string_view WorkbenchQuery(CraftCategory category) {
    switch (category) {
        case CraftCategory::Alchemy: return "SO_Cauldron_U1";
        case CraftCategory::Arcana: return "SO_MageDesk_U1";
        case CraftCategory::Jewelry: return "SO_TinkerTable_U1";
        default: return "";
    }
}

void MenuTooltip(std::string_view message) {
    TooltipManager::MenuMessage(message);
}

Handle<Button> ShopTravelButton() {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    return hud && hud->m_shopTravelButton ? hud->m_shopTravelButton->Find<Button>() : nullptr;
}

AssetReference SpriteOf(Ptr<const Resource> resource) {
    return ResourceScriptable::Instances[*resource]->m_spriteRef;
}

} // namespace

std::vector<Ref<CraftSlot>>& CraftButtonShared::Slots() {
    return CraftSaveData::Instance().craftSlots;
}

void CraftButton::Describe(Type<CraftButton>& type) {
    type.Base<Component>()
        .Field("m_showCraftingButton", &CraftButton::m_showCraftingButton)
        .Field("m_slotDisplayPrefab", &CraftButton::m_slotDisplayPrefab)
        .Field("m_slotDisplayParent", &CraftButton::m_slotDisplayParent)
        .Field("m_slotsLeftText", &CraftButton::m_slotsLeftText)
        .Field("m_unlockCraftSlotButton", &CraftButton::m_unlockCraftSlotButton)
        .OptionalField("m_shopGridSearchFilter", &CraftButton::m_shopGridSearchFilter)
        .OptionalField("m_editButton", &CraftButton::m_editButton)
        .OptionalField("m_collectSound", &CraftButton::m_collectSound)
        .Operation("ShowCraftingMenu", &CraftButton::ShowCraftingMenu)
        .Operation("ShowUnlockCraftSlotWindow", &CraftButton::ShowUnlockCraftSlotWindow)
        .Operation("ShowInventory", &CraftButton::ShowInventory);
}

Handle<CraftButton> CraftButton::Current() {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    return hud && hud->m_craftButton ? hud->m_craftButton->Find<CraftButton>() : nullptr;
}

void CraftButton::OnStart() {
    m_resourceLimitContainer = ResourceSaveData::Instance().inventory->resourceLimitContainer;
    for (const Ref<CraftSlot>& slot : Slots()) {
        if (!slot->Empty()) {
            SetupDisplay(slot);
        }
    }
    UpdateUI();
}

void CraftButton::ShowCraftingMenu() {
    ShowCraftingMenuInternal(std::exchange(m_targetRecipe, nullptr),
                             std::exchange(m_targetCategory, CraftCategory::NONE));
}

void CraftButton::ShowCraftingMenuInternal(Ptr<const CraftRecipe> targetRecipe, CraftCategory targetCategory) {
    m_showCraftingButton->SetInteractable(false);
    const Handle<CraftButton> self(this);
    WindowManager::Show<CraftingMenu>(
        [self, targetRecipe, targetCategory](CraftingMenu& menu) {
            menu.Setup(
                [self](Ref<CraftRecipeRecord> record) {
                    if (self) {
                        self->CraftCallback(std::move(record));
                    }
                },
                targetRecipe, targetCategory);
        },
        {.hideAction = [self] {
            if (self) {
                self->m_showCraftingButton->SetInteractable(true);
            }
        }});
}

void CraftButton::ShowUnlockCraftSlotWindow() {
    const Ptr<const CraftSlotDefinition> next = UnlockCraftSlotLogic::GetNextCraftSlotToUnlock(Slots());
    if (!next) {
        Log::Error("Cannot open UnlockCraftSlotWindow - no more slots to unlock! - CraftButton()");
        return;
    }
    const Handle<CraftButton> self(this);
    WindowManager::Show<UnlockCraftSlotWindow>([self, next](UnlockCraftSlotWindow& window) {
        window.Setup(*next, [self](bool buy, bool premium) {
            if (self) {
                self->CraftSlotWindowCallback(buy, premium);
            }
        });
    });
}

void CraftButton::ShowInventory() {
    WindowManager::Show<InventoryMenu>();
}

void CraftButton::HideCraftingMenu() {
    if (const Handle<CraftingMenu> menu = WindowManager::GetExistingWindow<CraftingMenu>(false)) {
        menu->Hide();
    }
}

Handle<CraftSlotDisplay> CraftButton::GetCraftSlotDisplay(int index) const {
    if (index < 0 || index >= CountOf(m_slotDisplayInstances)) {
        return nullptr;
    }
    const Handle<CraftSlotDisplay>& display = m_slotDisplayInstances.at(index);
    return display && display->GetCraftSlot() ? display : nullptr;
}

Handle<CraftSlotDisplay> CraftButton::SetupDisplay(const Ref<CraftSlot>& craftSlot) {
    Handle<CraftSlotDisplay> display =
        FirstOrDefault(m_slotDisplayInstances, [&](const Handle<CraftSlotDisplay>& each) {
            return !each->GetCraftSlot() || each->GetCraftSlot() == craftSlot;
        });
    if (!display) {
        display = Clone(m_slotDisplayPrefab, m_slotDisplayParent);
        m_slotDisplayInstances.push_back(display);
    } else {
        display->GetTransform()->SetAsLastSibling();
    }
    display->Setup(craftSlot, [self = Handle(this)](CraftSlotDisplay& clicked) {
        if (self) {
            self->OnDisplayClicked(clicked);
        }
    });
    UpdateUI();
    return display;
}

void CraftButton::UpdateUI() {
    const int emptySlots = EmptySlotCount();
    m_slotsLeftText->SetText(std::to_string(emptySlots));
    // A badge that counts no free slot only alarms; the purchase button beside it offers the next one.
    if (const Handle<Transform>& badge = m_slotsLeftText->GetTransform()->Parent()) {
        badge->Owner()->SetActive(emptySlots > 0);
    }
    for (const Handle<CraftSlotDisplay>& display : m_slotDisplayInstances) {
        if (!display->GetCraftSlot()) {
            continue;
        }
        if (display->GetCraftSlot()->Empty()) {
            display->RemoveCraftSlot();
        } else if (!display->Owner()->IsActiveSelf()) {
            display->Owner()->SetActive(true);
        }
    }
    m_unlockCraftSlotButton->Owner()->SetActive(UnlockCraftSlotLogic::GetNextCraftSlotToUnlock(Slots()) != nullptr);
}

void CraftButton::CraftCallback(Ref<CraftRecipeRecord> selectedRecord) {
    const bool menuExisted = WindowManager::GetExistingWindow<CraftingMenu>(false) != nullptr;
    using CraftLogic::StartCraftRefusal;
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

void CraftButton::LeadToWorkbench(const CraftRecipe& recipe) {
    const CraftCategory category = recipe.craftedResource->CraftingCategory();
    MenuTooltip(
        TooltipLocalizations::WorkbenchRequired(LocalizationExtensions::GetWorkbenchName(category), recipe.recipeTier));
    HideCraftingMenu();
    if (!InShop()) {
        if (const Handle<Button> travel = ShopTravelButton()) {
            PromptManager::AddPrompt(travel, {.parentTransform = travel->GetTransform(), .lifeTime = PromptSeconds});
        }
        return;
    }
    const Handle<TilePlaceableMB> workbench =
        m_shopGridSearchFilter ? m_shopGridSearchFilter->GetTilePlaceable(0, WorkbenchQuery(category)) : nullptr;
    if (workbench) {
        PromptOnFurniture(workbench);
    }
}

void CraftButton::TellMissingIngredients(const CraftRecipeRecord& record) {
    const std::string missing =
        MissingIngredients(ShopSave::Purse(), CraftLogic::CombinedCost(record, PredictedResourceCost()));
    MenuTooltip(missing.empty()
                    ? TooltipLocalizations::NotEnoughIngredients()
                    : Format("{0} {1}", TooltipLocalizations::NotEnoughIngredients(), StillNeeded(missing)));
    if (StateManager::HasState(BoardSceneState)) {
        HideCraftingMenu();
        GridItemSearchFilter::PromptMissingMaterials(record.GetCurrentResourceCost());
    }
}

void CraftButton::OfferNextSlot() {
    if (UnlockCraftSlotLogic::GetNextCraftSlotToUnlock(Slots())) {
        ShowUnlockCraftSlotWindow();
    } else {
        MenuTooltip(TooltipLocalizations::AllCraftSlotsBusy());
    }
}

void CraftButton::LeadToFirstContainer(CraftCategory category) {
    MenuTooltip(TooltipLocalizations::PurchaseFirstContainer(LocalizationExtensions::GetContainerName(category),
                                                             LocalizationExtensions::GetLocalized(category)));
    HideCraftingMenu();
    PromptOnEditOrTravel();
}

void CraftButton::StartCraft(const Ref<CraftRecipeRecord>& record, bool menuExisted) {
    const Ref<CraftSlot> slot = CraftSlot::GetEmptyCraftSlot(Slots());
    const int levelBefore = record->craftLevel;
    const int ticket = ++m_lastTicket;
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
    ShowStart(record, slot, menuExisted);
    if (record->craftLevel > levelBefore) {
        RecipeLevelUpWindow::QueueRecipeLevelUp(record);
    }
}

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
    if (!menuExisted) {
        FlyToDisplay(display, crafted, nullptr);
        return;
    }
    const Handle<CraftingMenu> menu = WindowManager::GetExistingWindow<CraftingMenu>(false);
    if (const auto card = menu ? menu->RefreshSpecificItem(record) : nullptr) {
        FlyToDisplay(display, crafted, card->GetTransform());
    }
}

void CraftButton::ApplyStartAnswer(const StartCraftServerResponse& answer, CraftRecipeRecord& record, CraftSlot& slot,
                                   const std::vector<ResourceAmount>& costs) {
    CraftLogic::StartCraftItemClient(record, slot, answer.completionTime, answer.previouslyCrafted,
                                     answer.randomedQuality, answer.craftAmount, answer.refundCost,
                                     ShopSave::Furniture(), ShopSave::Purse(), costs);
    RecipeBuffManager& buffs = *CraftSaveData::Instance().recipeBuffManager;
    buffs.expiredCraftTimeBuffs.clear();
    buffs.expiredRecipeValueBuffs.clear();
    AnalyticsManager::Instance()->LogEvent("crafteditem", "item", record.craftRecipe->Name);
}

void CraftButton::OnStartAnswered(const CraftSlot& slot, int ticket) {
    if (const Handle<CraftSlotDisplay> display = DisplayOf(slot)) {
        display->CheckDoubleCraft();
    }
    std::erase_if(m_predictedResourceCost, [ticket](const PredictedCost& each) { return each.ticket == ticket; });
}

std::vector<ResourceAmount> CraftButton::PredictedResourceCost() const {
    return Select(m_predictedResourceCost, &PredictedCost::cost);
}

Handle<CraftSlotDisplay> CraftButton::DisplayOf(const CraftSlot& slot) const {
    return FirstOrDefault(m_slotDisplayInstances,
                          [&](const Handle<CraftSlotDisplay>& each) { return each->GetCraftSlot().Get() == &slot; });
}

void CraftButton::FlyToDisplay(const Handle<CraftSlotDisplay>& display, Ptr<const Resource> resource,
                               Handle<Transform> start) {
    display->Owner()->SetActive(false);
    FlyingRewardManager::ShowReward(SpriteOf(resource), start, 1,
                                    {.parameterType = ParameterType::StartCraft,
                                     .target = display->GetTransform(),
                                     .allRewardsFinishedCallback =
                                         [display] {
                                             if (display && display->GetCraftSlot()) {
                                                 display->Owner()->SetActive(true);
                                             }
                                         },
                                     .playScaleTweenOnArrival = true,
                                     .waitForTargetToBeActive = false});
}

void CraftButton::OnDisplayClicked(CraftSlotDisplay& display) {
    const Ref<CraftSlot> slot = display.GetCraftSlot();
    if (!slot) {
        return;
    }
    if (slot->completionTime > TimeWrapper::UtcNow()) {
        if (display.m_button && BlockPrompt::CurrentExecuteButton() == display.m_button) {
            BlockPrompt::SetBlockButtonWillBeClearedManually(true);
            StartRoutine(CollectWhenFinished(Handle(&display)));
            return;
        }
        if (MergeMapTutorialManager::HasActiveTutorial() || slot->completionTime == TimeWrapper::MaxValue) {
            return;
        }
        const auto buyable = GridItemSpeedupBuyableScriptable::Instances["speed_up_gem_buyable"];
        WindowManager::Show<TimeSpeedupMenu>([self = Keep(this), slot, buyable](TimeSpeedupMenu& menu) {
            menu.Setup(self, slot, nullptr, nullptr, buyable, nullptr);
        });
        return;
    }
    if (m_resourceLimitContainer->CanAddAmountCrafted(slot->craftedResource, slot->amount)) {
        Collect(display);
    } else {
        LeadToStorage(slot->craftedResource);
    }
}

Routine CraftButton::CollectWhenFinished(Handle<CraftSlotDisplay> display) {
    EventSystemController::SetHardBlock(true, Handle<Component>(this));
    co_await Until([display] {
        return !display || !display->GetCraftSlot() || display->GetCraftSlot()->completionTime <= TimeWrapper::UtcNow();
    });
    EventSystemController::SetHardBlock(false, Handle<Component>(this));
    if (display) {
        OnDisplayClicked(*display);
    }
    PromptManager::ClearBlockButton();
}

void CraftButton::Collect(CraftSlotDisplay& display) {
    const Ref<CraftSlot> slot = display.GetCraftSlot();
    display.Owner()->SetActive(false);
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

void CraftButton::LeadToStorage(Ptr<const Resource> resource) {
    HideCraftingMenu();
    const CraftCategory category = resource->CraftingCategory();
    const FurnitureInventory& furniture = ShopSave::Furniture();
    const Inventory& inventory = ShopSave::Purse();
    const BuyableContainer& purchases = ShopSave::Purchases();
    const int playerLevel = ShopSave::PlayerLevel();
    std::vector<Ref<UpgradableShopObject>> candidates;
    for (const Ref<UpgradableShopObject>& container :
         furniture.GetShopContainersOfCraftCategory(category, FurnitureInventory::PlacedStatus::Placed)) {
        const Ptr<const ShopObjectUpgradeBuyable> upgrade = container->mainFloorShopObject->upgradeBuyableGold;
        if (!upgrade || ShopObjectUpgradeBuyableLogic::MaxLevelReached(upgrade, *container)) {
            continue;
        }
        const std::optional<ResourceAmount> cost = upgrade->GetLevelCost(*container, purchases);
        if (playerLevel >= upgrade->GetPlayerLevelRequirement(*container) && cost &&
            inventory.CanRemoveResource(*cost)) {
            candidates.push_back(container);
        }
    }
    GeneralGuideSettings::CraftedItemCapacityReached();
    const std::string containerName = LocalizationExtensions::GetContainerName(category);
    if (candidates.empty()) {
        PromptOnEditOrTravel();
        MenuTooltip(TooltipLocalizations::PurchaseContainer(containerName));
        return;
    }
    if (InShop()) {
        const Ref<UpgradableShopObject> lowest = *std::ranges::min_element(
            candidates, {}, [](const Ref<UpgradableShopObject>& each) { return each->upgradeLevel; });
        const Handle<TilePlaceableMB> view =
            m_shopGridSearchFilter ? m_shopGridSearchFilter->GetTilePlaceable(0, lowest->mainFloorShopObject->Name)
                                   : nullptr;
        if (view) {
            PromptOnFurniture(view);
        }
    } else if (const Handle<Button> travel = ShopTravelButton()) {
        PromptManager::AddPrompt(travel, {.parentTransform = travel->GetTransform(), .lifeTime = PromptSeconds});
    }
    MenuTooltip(TooltipLocalizations::UpgradeContainer(containerName));
}

void CraftButton::PromptOnEditOrTravel() {
    const Handle<Button> target = InShop() ? m_editButton : ShopTravelButton();
    if (target) {
        PromptManager::AddPrompt(target, {.lifeTime = PromptSeconds});
    }
}

void CraftButton::PromptOnFurniture(const Handle<TilePlaceableMB>& view) {
    CustomerManagerMB::HideCustomerCanvas(false);
    const AddedPrompt added = PromptManager::AddPromptAndTargetCamera(view, {.lifeTime = PromptSeconds});
    if (added.prompt) {
        added.prompt->OnPromptClicked.Remove(this, &CraftButton::OnTilePlaceablePromptClicked);
        added.prompt->OnPromptClicked.Add(this, &CraftButton::OnTilePlaceablePromptClicked);
    }
}

void CraftButton::OnTilePlaceablePromptClicked(Prompt& prompt) {
    prompt.OnPromptClicked.Remove(this, &CraftButton::OnTilePlaceablePromptClicked);
    const Handle<ShopGridManagerMB> grid = World::Find<ShopGridManagerMB>();
    if (grid && grid->TilePlaceableController()) {
        PromptManager::AddPrompt(grid->TilePlaceableController()->UpgradeCurrentButton(), {.lifeTime = -1});
    }
}

void CraftButton::PurchaseGemSpeedup(IGemSpeedUp& gemSpeedUp, const GridItemSpeedupBuyableScriptable& buyable) {
    const Ref<CraftSlot> slot = FirstOrDefault(
        Slots(), [id = gemSpeedUp.GetIdentifier().id](const Ref<CraftSlot>& each) { return each->Id == id; });
    if (!slot) {
        return;
    }
    const auto request = MakeRef<CraftSlotGemSpeedUpValidationData>(buyable.m_baseData, slot->Id);
    GemSpeedUpValidation::Purchase(request, [slot, offer = buyable.m_baseData](const BaseResponse&) {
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

void CraftButton::CraftSlotWindowCallback(bool buyCraftSlot, bool isPremiumCost) {
    if (!buyCraftSlot) {
        return;
    }
    if (!UnlockCraftSlotLogic::CanUnlockNextCraftSlot(isPremiumCost, Slots(), PlayerData::Instance(),
                                                      ShopSave::Purse())) {
        return;
    }
    EventSystemController::StartDisableInputTimer(UnlockInputBlockSeconds);
    CraftValidationWrapper::UnlockNextCraftSlot(
        isPremiumCost, [self = Keep(this), isPremiumCost](const UnlockNextCraftSlotServerResponse& answer) {
            EventSystemController::ClearDisableInputTimer();
            UnlockCraftSlotLogic::UnlockNextCraftSlotClient(isPremiumCost, Slots(), PlayerData::Instance(),
                                                            ShopSave::Purse(), ShopSave::Missions(),
                                                            ShopSave::RewardParameters(), answer.craftSlot);
            TooltipManager::GlobalMessage(TooltipLocalizations::PurchaseSuccess());
            if (self->IsAlive()) {
                self->UpdateUI();
            }
        });
}

} // namespace Velmor
