/*
 * Fills one recipe card from its record: name, level picture, progress, costs, order marker and
 * workbench lock. SetItemInternal is the entry point and runs one Show method per part, each of
 * which reads the record and the saved game state afresh. Cards can be given another record, so
 * each part also resets what the previous one may have left visible. The level button is separate
 * from this: it opens the progression window for the current record unless a mission still blocks
 * it.
 */
#include "client/shop/crafting/CraftingMenuItemDisplay.h"

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/shop/crafting/CraftBoostIcon.h"
#include "client/shop/crafting/CraftingProgressionWindow.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/trust/TrustOrders.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// Serves trust and story sub-orders alike, as both have orderComplete and a cost. Goods are
// matched by Id, and a sub-order without a resource is skipped; the crafted good itself must not
// be null.
template <class SubOrder>
bool HasOpenSubOrderFor(const std::vector<Ref<SubOrder>>& subOrders, Ptr<const Resource> crafted) {
    return Any(subOrders, [&](const Ref<SubOrder>& sub) {
        return !sub->orderComplete && sub->cost.resource && sub->cost.resource->Id == crafted->Id;
    });
}

// Gives an empty reference when the character has no asset, which ShowOrderMarker takes as nothing
// to show.
AssetReference PortraitOf(Ptr<const TrustCharacterData> character) {
    const Ptr<const TrustCharacterDataScriptable> asset = TrustCharacterDataScriptable::Of(character);
    return asset ? AssetReference(asset->m_portraitRef) : AssetReference();
}

// Looks through the batch orders of building types 1 to 9 for one this player has claimed and not
// completed. Without an alliance the answer is false, and types that have no batch are skipped.
bool ClaimedBatchOrderAsks(Ptr<const Resource> crafted) {
    const Ref<Alliance>& alliance = AllianceSaveData::Instance().alliance;
    if (!alliance) {
        return false;
    }
    for (int type = 1; type <= 9; ++type) {
        const Ref<AllianceBatchOrder> batch = alliance->GetBatchOrder(static_cast<InvestmentBuildingType>(type));
        if (!batch) {
            continue;
        }
        // Takes the first open order claimed by this player in the batch, or null if there is
        // none, so one order per batch is compared with the good.
        const Ref<AllianceBigOrder> mine = FirstOrDefault(batch->bigOrders, [](const Ref<AllianceBigOrder>& order) {
            return order->claimedByPlayer == PlayerSettings::PlayerID() && !order->Completed();
        });
        if (mine && mine->cost.resource == crafted) {
            return true;
        }
    }
    return false;
}

} // namespace

// The blocking mission is the one optional field, which is why ProgressLevelButtonClicked tests it
// for null.
void CraftingMenuItemDisplay::Describe(Type<CraftingMenuItemDisplay>& type) {
    using Card = CraftingMenuItemDisplay;
    type.Base<MenuItemDisplay<>>()
        .Field("m_button", &Card::m_button)
        .Field("m_craftedResourceDisplay", &Card::m_craftedResourceDisplay)
        .Field("m_nameText", &Card::m_nameText)
        .Field("m_experienceText", &Card::m_experienceText)
        .Field("m_experienceBar", &Card::m_experienceBar)
        .Field("m_lvlImage", &Card::m_lvlImage)
        .Field("m_lvlSprites", &Card::m_lvlSprites)
        .Field("m_levelHolder", &Card::m_levelHolder)
        .Field("m_nextLevelImgBack", &Card::m_nextLevelImgBack)
        .Field("m_nextLevelImgFront", &Card::m_nextLevelImgFront)
        .Field("m_costDisplayParent", &Card::m_costDisplayParent)
        .Field("m_costDisplayPrefab", &Card::m_costDisplayPrefab)
        .Field("m_orderTypeMarker", &Card::m_orderTypeMarker)
        .Field("m_typeMarkerRegular", &Card::m_typeMarkerRegular)
        .Field("m_typeMarkerBatch", &Card::m_typeMarkerBatch)
        .Field("m_unlockAtOverlay", &Card::m_unlockAtOverlay)
        .Field("m_unlockAtText", &Card::m_unlockAtText)
        .OptionalField("m_progressionWindowBlockingMission", &Card::m_progressionWindowBlockingMission)
        .Operation("ProgressLevelButtonClicked", &Card::ProgressLevelButtonClicked);
}

// The suffix stays empty until the card has been given a record.
std::string CraftingMenuItemDisplay::ObjectNameSuffix() const {
    return m_item ? m_item->craftRecipe->Name : "";
}

void CraftingMenuItemDisplay::SetItemInternal(const Ref<CraftRecipeRecord>& record) {
    const CraftRecipe& recipe = *record->craftRecipe;
    m_craftedResourceDisplay->SetResource(recipe.craftedResource);
    m_nameText->SetText(LocalizationExtensions::GetLocalizedName(recipe));
    // Levels count from 1 and sprites from 0, so level 1 takes the first sprite. The clamp keeps
    // other levels in range: with 5 sprites, level 7 uses index 4 and level 0 uses index 0. An
    // empty list has to be skipped, since its upper bound would be -1.
    if (!m_lvlSprites.empty()) {
        ContentLoader::SetSprite(m_lvlSprites.at(std::clamp(record->craftLevel - 1, 0, CountOf(m_lvlSprites) - 1)),
                                 m_lvlImage);
    }
    ShowProgress(*record);
    ShowCosts(*record);
    ShowOrderMarker(*record);
    ShowLock(*record);
}

// Progress is cumulative: timesCrafted is set against the sum of the steps up to the next level.
// With steps of 5, 10 and 20 and a record at level 2, needed is 15, so 9 crafts read 9/15 and fill
// the bar to 0.6. At the maximum level the text is a fixed label and the bar is full.
void CraftingMenuItemDisplay::ShowProgress(const CraftRecipeRecord& record) {
    const CraftRecipe& recipe = *record.craftRecipe;
    if (record.craftLevel < recipe.MaxLevel()) {
        int needed = 0;
        for (int level = 0; level < record.craftLevel && level < CountOf(recipe.craftsNeededToLevelups); ++level) {
            needed += recipe.craftsNeededToLevelups.at(level);
        }
        m_experienceText->SetText(Format("{0}/{1}", record.timesCrafted, needed));
        // A sum of 0 shows a full bar instead of dividing by zero.
        m_experienceBar->SetFillAmount(needed > 0 ? static_cast<float>(record.timesCrafted) / needed : 1.0f);
    } else {
        m_experienceText->SetText(GeneralLocalizations::MaxCaps());
        m_experienceBar->SetFillAmount(1);
    }
    // The boost of the next level sits at the index equal to the current level: at level 2 it is
    // the third entry. This depends on the length of craftBoosts, not on MaxLevel, and without an
    // entry the holder is hidden.
    const bool hasNext = record.craftLevel < CountOf(recipe.craftBoosts);
    m_levelHolder->SetActive(hasNext);
    if (hasNext) {
        ShowCraftBoostIcon(recipe, recipe.craftBoosts.at(record.craftLevel), m_nextLevelImgBack, m_nextLevelImgFront);
    }
}

// Keeps its cost displays between records and clones more only when they run short. Going from 3
// costs to 2 refills the first two and hides the third; going back to 3 activates it again.
void CraftingMenuItemDisplay::ShowCosts(const CraftRecipeRecord& record) {
    const std::vector<ResourceAmount> costs = record.GetCurrentResourceCost();
    for (int index = 0; index < CountOf(costs); ++index) {
        if (index >= CountOf(m_instances)) {
            m_instances.push_back(Clone(m_costDisplayPrefab, m_costDisplayParent));
        }
        m_instances.at(index)->Owner()->SetActive(true);
        m_instances.at(index)->SetCost(costs.at(index));
    }
    for (int index = CountOf(costs); index < CountOf(m_instances); ++index) {
        m_instances.at(index)->Owner()->SetActive(false);
    }
}

// Shows one marker at most, by precedence: the trust order, the story chain, a claimed batch
// order, then a waiting customer.
void CraftingMenuItemDisplay::ShowOrderMarker(const CraftRecipeRecord& record) {
    // Switched off first, so a card that moves on to a good nobody asks for doesn't keep the old
    // marker.
    m_orderTypeMarker->SetEnabled(false);
    const Ptr<const Resource> crafted = record.CraftedResource();
    const CustomerManager& customers = *CustomerSaveData::Instance().customerManager;
    AssetReference marker;
    // The first branch that matches settles the choice: if its character has no portrait, the
    // later kinds of order are not tried.
    if (customers.currentTrustOrder && HasOpenSubOrderFor(customers.currentTrustOrder->subOrders, crafted)) {
        marker = PortraitOf(customers.currentTrustOrder->trustOrderData->trustCharacter);
    } else if (customers.currentStoryChain && HasOpenSubOrderFor(customers.currentStoryChain->subOrders, crafted)) {
        marker = PortraitOf(customers.currentStoryChain->storyChain->trustCharacter);
    } else if (ClaimedBatchOrderAsks(crafted)) {
        marker = m_typeMarkerBatch;
    } else if (Any(customers.activeCustomers, [&](const Ref<BaseCustomer>& customer) {
                   const Ref<BaseOrder> order = customer->CurrentOrder();
                   return order && order->cost.resource == crafted;
               })) {
        marker = m_typeMarkerRegular;
    }
    // No order, or an order without a picture, leaves the marker switched off.
    if (marker.IsValid()) {
        ContentLoader::SetSprite(marker, m_orderTypeMarker);
    }
}

// The recipe is open when the workbench for its good has at least the recipe's tier. A bench of
// tier 2 locks a recipe of tier 3; at tier 3 the overlay goes away.
void CraftingMenuItemDisplay::ShowLock(const CraftRecipeRecord& record) {
    const CraftRecipe& recipe = *record.craftRecipe;
    const Ptr<const Resource> crafted = record.CraftedResource();
    const int tier = ShopSave::Furniture().GetWorkbenchTier(FurnitureInventory::GetResourceWorkbenchType(crafted));
    if (tier >= recipe.recipeTier) {
        m_unlockAtOverlay->SetActive(false);
        return;
    }
    // The text names the workbench and the tier it needs, and is set before the overlay appears so
    // that no earlier recipe's text shows.
    m_unlockAtText->UpdateText(LocalizationExtensions::GetWorkbenchName(crafted->CraftingCategory()),
                               recipe.recipeTier);
    m_unlockAtOverlay->SetActive(true);
}

// With no blocking mission set, the window opens at once; with one set, clicks do nothing until
// that mission is completed.
void CraftingMenuItemDisplay::ProgressLevelButtonClicked() {
    if (m_progressionWindowBlockingMission &&
        !ShopSave::Missions().IsMissionCompleted(m_progressionWindowBlockingMission->m_baseData)) {
        return;
    }
    // The set-up function keeps its own reference to the record, so the window gets the recipe
    // that was clicked even if the card has since been given another.
    WindowManager::Show<CraftingProgressionWindow>(
        [record = m_item](CraftingProgressionWindow& window) { window.SetUp(record); });
}

} // namespace Velmor
