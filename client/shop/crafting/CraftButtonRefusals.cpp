// What the craft button tells when a craft cannot start or be collected, and where it leads the player to mend it.
#include "client/frame/state/StateManager.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/missions/guide/GridItemSearchFilter.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/crafting/CraftButtonShared.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/furniture/ShopGridManagerSearchFilter.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/prompts/Prompt.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/craft/UnlockCraftSlotLogic.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace CraftButtonShared;
namespace {

constexpr float PromptSeconds = 3;
constexpr std::string_view ShopSceneState = "ShopSceneInitializer";
constexpr std::string_view BoardSceneState = "GridTileManager";

const CatalogueText<std::string> StillNeeded{"Crafting", "tooltip_stillNeeded"};

/// What the inventory lacks of each cost that it cannot pay, as "2 Lavender, 1 Mint Tonic".
std::string MissingIngredients(const Inventory& inventory, const std::vector<ResourceAmount>& costs) {
    // Payable costs are skipped, so the text is empty when the inventory covers each cost on its
    // own; TellMissingIngredients then falls back to the general message.
    std::vector<std::string> missing;
    for (const ResourceAmount& cost : costs) {
        if (inventory.CanRemoveResource(cost)) {
            continue;
        }
        const Ref<ResourceRecord> record = inventory.GetRecord(cost.resource);
        const Ref<CraftedItemRecord> crafted = As<CraftedItemRecord>(record);
        // A cost that asks for a quality counts only the pieces of that quality. With 5 pieces
        // held, 1 of them of the wanted quality, a cost of 3 leaves 2 missing, although the total
        // would have been enough.
        const int held = !record                                 ? 0
                         : crafted && cost.IsCraftedItemAmount() ? crafted->GetQualityAmount(cost.quality)
                                                                 : record->GetAmount();
        // The inventory has already refused this cost, so at least 1 is named even if the count
        // held reaches the amount: a cost of 2 with 2 held gives 0, which is raised to 1.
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

// None without a HUD, without the travel entry, or when that entry has no button on it. Callers
// test for this and then leave out the prompt.
Handle<Button> ShopTravelButton() {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    return hud && hud->m_shopTravelButton ? hud->m_shopTravelButton->Find<Button>() : nullptr;
}

} // namespace

// The tooltip names the workbench and the tier that the recipe asks for. In the shop the camera
// then goes to the placed workbench; elsewhere the travel button is pointed at, because furniture
// can only be shown in the shop.
void CraftButton::LeadToWorkbench(const CraftRecipe& recipe) {
    const CraftCategory category = recipe.craftedResource->CraftingCategory();
    MenuTooltip(
        TooltipLocalizations::WorkbenchRequired(LocalizationExtensions::GetWorkbenchName(category), recipe.recipeTier));
    // The menu goes before anything is pointed at, since the workbench and the travel button both
    // lie outside it.
    HideCraftingMenu();
    if (!InShop()) {
        if (const Handle<Button> travel = ShopTravelButton()) {
            PromptManager::AddPrompt(travel, {.parentTransform = travel->GetTransform(), .lifeTime = PromptSeconds});
        }
        return;
    }
    const Handle<TilePlaceableMB> workbench =
        m_shopGridSearchFilter ? m_shopGridSearchFilter->GetTilePlaceable(0, WorkbenchQuery(category)) : nullptr;
    // Without the search filter or a matching workbench the tooltip remains the only hint.
    if (workbench) {
        PromptOnFurniture(workbench);
    }
}

void CraftButton::TellMissingIngredients(const CraftRecipeRecord& record) {
    // The costs include those promised to crafts whose answer is still out, just as in the check
    // that refused this one. With 5 Lavender held, 4 promised and 3 wanted, the combined cost is 7
    // and the text says that 2 are missing, although 5 would seem to cover the 3.
    const std::string missing =
        MissingIngredients(ShopSave::Purse(), CraftLogic::CombinedCost(record, PredictedResourceCost()));
    MenuTooltip(missing.empty()
                    ? TooltipLocalizations::NotEnoughIngredients()
                    : Format("{0} {1}", TooltipLocalizations::NotEnoughIngredients(), StillNeeded(missing)));
    // Materials can be pointed at only on the board, so the menu closes there and stays open
    // elsewhere. The search is given the recipe's own cost, without the promised ones.
    if (StateManager::HasState(BoardSceneState)) {
        HideCraftingMenu();
        GridItemSearchFilter::PromptMissingMaterials(record.GetCurrentResourceCost());
    }
}

// Reached when all slots are busy. While there is a further slot to unlock the player is offered
// it, and after the last one only the message is left.
void CraftButton::OfferNextSlot() {
    if (UnlockCraftSlotLogic::GetNextCraftSlotToUnlock(Slots())) {
        ShowUnlockCraftSlotWindow();
    } else {
        MenuTooltip(TooltipLocalizations::AllCraftSlotsBusy());
    }
}

// Answers a craft whose category has no storage yet. Since a container must first be bought and
// placed, the prompt goes to the edit button or the way into the shop and not to a piece of
// furniture.
void CraftButton::LeadToFirstContainer(CraftCategory category) {
    MenuTooltip(TooltipLocalizations::PurchaseFirstContainer(LocalizationExtensions::GetContainerName(category),
                                                             LocalizationExtensions::GetLocalized(category)));
    HideCraftingMenu();
    PromptOnEditOrTravel();
}

// Looks for a placed container of the item's category that the player could upgrade right now. One
// such container is enough to suggest an upgrade; with none, the advice is to buy another
// container. The finished craft is left untouched in its slot and can be tapped again later.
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
        // Containers that have no gold upgrade or are already at their highest level cannot give
        // more room this way.
        if (!upgrade || ShopObjectUpgradeBuyableLogic::MaxLevelReached(upgrade, *container)) {
            continue;
        }
        const std::optional<ResourceAmount> cost = upgrade->GetLevelCost(*container, purchases);
        // A level without a cost is ruled out before the cost is read, so the order of these
        // conditions matters.
        if (playerLevel >= upgrade->GetPlayerLevelRequirement(*container) && cost &&
            inventory.CanRemoveResource(*cost)) {
            candidates.push_back(container);
        }
    }
    GeneralGuideSettings::CraftedItemCapacityReached();
    const std::string containerName = LocalizationExtensions::GetContainerName(category);
    // This return also guards the choice of the lowest container below, which needs at least one
    // candidate.
    if (candidates.empty()) {
        PromptOnEditOrTravel();
        MenuTooltip(TooltipLocalizations::PurchaseContainer(containerName));
        return;
    }
    if (InShop()) {
        // The lowest upgrade level wins, and the first one found among equals: levels 3, 1 and 1
        // lead to the second container.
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

// Buying and placing start from the edit button, which is of use only in the shop; from elsewhere
// the player first has to travel. If the chosen button is missing, no prompt appears.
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
        // Removing the handler before adding it keeps it registered once, even if the same prompt
        // is handed out again for this view; otherwise one tap would be answered twice.
        added.prompt->OnPromptClicked.Remove(this, &CraftButton::OnTilePlaceablePromptClicked);
        added.prompt->OnPromptClicked.Add(this, &CraftButton::OnTilePlaceablePromptClicked);
    }
}

// The handler takes itself off first, so each prompt leads on to the upgrade just once.
void CraftButton::OnTilePlaceablePromptClicked(Prompt& prompt) {
    prompt.OnPromptClicked.Remove(this, &CraftButton::OnTilePlaceablePromptClicked);
    const Handle<ShopGridManagerMB> grid = World::Find<ShopGridManagerMB>();
    // The grid is looked up at the time of the tap, and either it or its controller may be absent
    // by then; the chain of prompts then simply ends.
    if (grid && grid->TilePlaceableController()) {
        PromptManager::AddPrompt(grid->TilePlaceableController()->UpgradeCurrentButton(), {.lifeTime = -1});
    }
}

} // namespace Velmor
