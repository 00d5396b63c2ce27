/*
 * Runs the recipe list of the crafting menu, with its category and sort filters, its strip of
 * materials and its scroll arrows. Setup stores the callback and an optional target, and OnShow
 * reads them, so Setup has to come first. OnShow hands the known recipes to the base menu, fills
 * the strip and presses the filter buttons that suit the target or the last visit. Passes decides
 * which records stay, combining the category with the material held in m_filterResource, which
 * clicks on the strip change. OnHide stores the chosen filters for the next OnShow, and a clicked
 * card goes out through the callback.
 */
#include "client/shop/crafting/CraftingMenu.h"

#include "client/frame/views/SpriteContainer.h"
#include "client/shop/crafting/CraftingMenuItemDisplay.h"
#include "client/ui/lists/MenuFilterButton.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/trust/TrustOrders.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {
namespace {

using Record = Ref<CraftRecipeRecord>;

// NONE stands for no narrowing: Passes lets a record of any category through when the filter holds
// it.
constexpr CraftCategory Categories[] = {CraftCategory::NONE, CraftCategory::Alchemy, CraftCategory::Arcana,
                                        CraftCategory::Jewelry};
// Must keep the order and size of the enum: SetupSortOptions sizes its list from this array but
// fills it by the enum's numeric value.
constexpr CraftSortOption SortOptions[] = {CraftSortOption::Quests, CraftSortOption::RecentlyCrafted,
                                           CraftSortOption::CurrentLevel, CraftSortOption::CashWorth,
                                           CraftSortOption::Alphabetical};

std::vector<MenuFilterOption> CategoryOptions(const MenuFilterValue&) {
    std::vector<MenuFilterOption> options;
    for (const CraftCategory category : Categories) {
        MenuFilterOption option;
        option.m_filter = category;
        option.m_displayString = LocalizationExtensions::GetLocalized(category);
        option.m_textspriteString = SpriteContainer::GetCraftingTextSprite(category);
        options.push_back(std::move(option));
    }
    return options;
}

// Each option carries the parent's filter value on unchanged and differs just in its sort index,
// so choosing an order keeps the category chosen one level up.
std::vector<MenuFilterOption> SortFilterOptions(const MenuFilterValue& parent) {
    std::vector<MenuFilterOption> options;
    for (const CraftSortOption sort : SortOptions) {
        MenuFilterOption option;
        option.m_filter = parent;
        option.m_textspriteString = SpriteContainer::GetCraftingSortTextSprite(sort);
        option.m_sortIndex = static_cast<int>(sort);
        options.push_back(std::move(option));
    }
    return options;
}

bool AsksFor(const BaseOrder& order, Ptr<const Resource> resource) {
    return order.cost.resource == resource;
}

} // namespace

void CraftingMenu::Describe(Type<CraftingMenu>& type) {
    type.Base<OrganizedMenu<>>()
        .Field("m_inventoryPrefab", &CraftingMenu::m_inventoryPrefab)
        .Field("m_inventoryContent", &CraftingMenu::m_inventoryContent)
        .Field("m_selectedFilterResourceIndicator", &CraftingMenu::m_selectedFilterResourceIndicator)
        .Field("m_scrollArrowVisibilityDistance", &CraftingMenu::m_scrollArrowVisibilityDistance)
        .Field("m_inventoryScrollRect", &CraftingMenu::m_inventoryScrollRect)
        .Field("m_scrollLeftArrow", &CraftingMenu::m_scrollLeftArrow)
        .Field("m_scrollRightArrow", &CraftingMenu::m_scrollRightArrow);
}

// The checks run from the highest rank down and the first match wins: a good wanted by both the
// trust order and a customer gets 2, not 1. Completed sub-orders don't count, so the rank falls as
// parts of an order are delivered. A customer may have no current order, hence the null check.
int CraftingMenu::QuestRank(const CraftRecipeRecord& record) {
    const Ptr<const Resource> crafted = record.CraftedResource();
    const CustomerManager& customers = *CustomerSaveData::Instance().customerManager;
    if (const Ref<ActiveStoryChain>& chain = customers.currentStoryChain;
        chain && Any(chain->subOrders, [&](const Ref<ActiveSubStoryOrder>& sub) {
            return !sub->orderComplete && AsksFor(*sub, crafted);
        })) {
        return 3;
    }
    if (const Ref<ActiveTrustOrder>& trust = customers.currentTrustOrder;
        trust && Any(trust->subOrders, [&](const Ref<ActiveSubTrustOrder>& sub) {
            return !sub->orderComplete && AsksFor(*sub, crafted);
        })) {
        return 2;
    }
    if (Any(customers.activeCustomers, [&](const Ref<BaseCustomer>& customer) {
            const Ref<BaseOrder> order = customer->CurrentOrder();
            return order && AsksFor(*order, crafted);
        })) {
        return 1;
    }
    return 0;
}

// Only stores its arguments; nothing on screen changes until OnShow reads the target.
void CraftingMenu::Setup(StartCraftCallback startCraftCallback, Ptr<const CraftRecipe> targetRecipe,
                         CraftCategory targetCategory) {
    m_startCraftCallback = std::move(startCraftCallback);
    m_targetRecipe = targetRecipe;
    m_targetCategory = targetCategory;
}

// The empty callback is allowed because DisplayClicked tests it before the call.
void CraftingMenu::SetupSample() {
    Setup({}, nullptr, CraftCategory::NONE);
}

// The filter clicks come last because they need the buttons of the filter groups and a cleared
// material filter. A target recipe takes precedence over a target category, and that over the
// remembered filters.
void CraftingMenu::OnShow() {
    m_shown = true;
    const RecipeInventory& recipes = *CraftSaveData::Instance().recipeInventory;
    OrganizedMenu::Setup(recipes.playerCraftRecipes);
    m_inventory = ResourceSaveData::Instance().inventory.Get();
    // Removing before adding keeps a single subscription if the menu is shown again without
    // OnDisable in between; a double one would append each new recipe twice.
    RecipeInventory::OnRecipeAdded.Remove(this, &CraftingMenu::RecipeInventory_OnRecipeAdded);
    RecipeInventory::OnRecipeAdded.Add(this, &CraftingMenu::RecipeInventory_OnRecipeAdded);

    CreateInventoryDisplays();
    StartRoutine(ShowArrowsNextFrame());

    // The material filter does not survive a reopening, so the mark and the value it stands for
    // are cleared together.
    m_selectedFilterResourceIndicator->SetEnabled(false);
    m_filterResource = nullptr;
    Window::OnShow();

    // Filter values are compared by their text, the same form in which OnHide stores the category.
    const auto byCategory = [](CraftCategory category) {
        return [text = MenuFilterValue(category).ToString()](const MenuFilterOption& option) {
            return option.m_filter.ToString() == text;
        };
    };
    const auto bySort = [](int index) {
        return [index](const MenuFilterOption& option) { return option.m_sortIndex == index; };
    };
    const int recent = static_cast<int>(CraftSortOption::RecentlyCrafted);
    if (m_targetRecipe) {
        ClickFilter(0, byCategory(m_targetRecipe->craftedResource->CraftingCategory()));
        // Raised between the two clicks, so an update that runs within the first click finds the
        // flag down and can't use up the target before the sort order is set.
        m_findDisplayAfterDisplaysUpdated = true;
        ClickFilter(1, bySort(recent));
    } else if (m_targetCategory != CraftCategory::NONE) {
        ClickFilter(0, byCategory(m_targetCategory));
        m_findDisplayAfterDisplaysUpdated = true;
        ClickFilter(1, bySort(recent));
    } else if (s_lastOpened->_lastOpenedCategory && s_lastOpened->_lastOpenedSortIndex) {
        // The remembered category is empty until OnHide has stored one, so before that no button
        // is pressed here, even though the remembered sort index starts at 0.
        ClickFilter(0, [text = *s_lastOpened->_lastOpenedCategory](const MenuFilterOption& option) {
            return option.m_filter.ToString() == text;
        });
        ClickFilter(1, bySort(*s_lastOpened->_lastOpenedSortIndex));
    }
}

// Each level is stored only if its group exists and has a current option; otherwise the earlier
// remembered value stays.
void CraftingMenu::OnHide() {
    OrganizedMenu::OnHide();
    if (CountOf(m_filterGroups) > 0 && m_filterGroups.at(0).CurrentFilterOption) {
        s_lastOpened->_lastOpenedCategory = m_filterGroups.at(0).CurrentFilterOption->m_filter.ToString();
    }
    if (CountOf(m_filterGroups) > 1 && m_filterGroups.at(1).CurrentFilterOption) {
        s_lastOpened->_lastOpenedSortIndex = m_filterGroups.at(1).CurrentFilterOption->m_sortIndex;
    }
}

void CraftingMenu::OnDisable() {
    // The manager may put a window away between its set-up and its show; only a shown menu forgets its target.
    if (std::exchange(m_shown, false)) {
        m_targetRecipe = nullptr;
    }
    // Undoes the subscriptions made while showing. Lowering m_listeningToScroll along with the
    // scroll handler lets ShowArrowsNextFrame subscribe again at the next show.
    OrganizedMenu::OnDisable();
    RecipeInventory::OnRecipeAdded.Remove(this, &CraftingMenu::RecipeInventory_OnRecipeAdded);
    if (std::exchange(m_listeningToScroll, false) && m_inventoryScrollRect) {
        m_inventoryScrollRect->OnScrolled.RemoveAll(this);
    }
}

// Presses the first match and stops. Buttons that are inactive or have no option are passed over,
// and a missing level or no match leaves the filters as they were.
void CraftingMenu::ClickFilter(int level, const std::function<bool(const MenuFilterOption&)>& matches) {
    if (level >= CountOf(m_filterGroups)) {
        return;
    }
    for (const Handle<MenuFilterButton>& button : m_filterGroups.at(level).m_buttons) {
        if (button->Owner()->IsActiveSelf() && button->FilterOption() && matches(*button->FilterOption())) {
            FilterButtonClicked(level, button->FilterOption(), true);
            return;
        }
    }
}

// A record must pass both tests. With Alchemy chosen, a Jewelry recipe fails at once; an Alchemy
// recipe then also needs the picked material among its current costs, if one is picked. A filter
// value that holds no category does not narrow anything.
bool CraftingMenu::Passes(const Record& record, const MenuFilterValue& filter) const {
    const CraftCategory category = record->CraftedResource()->CraftingCategory();
    if (filter.Holds<CraftCategory>() && filter.Get<CraftCategory>() != CraftCategory::NONE &&
        filter.Get<CraftCategory>() != category) {
        return false;
    }
    if (!m_filterResource) {
        return true;
    }
    return Any(record->GetCurrentResourceCost(),
               [&](const ResourceAmount& cost) { return cost.resource == m_filterResource; });
}

// The first group is required and the second optional. Both can share one predicate because the
// sort options carry the category of their parent.
void CraftingMenu::SetupFilterGroups() {
    const auto passes = [menu = this](const Record& record, const MenuFilterValue& filter) {
        return menu->Passes(record, filter);
    };
    m_filterGroups.at(0).Setup(CategoryOptions, passes);
    if (CountOf(m_filterGroups) > 1) {
        m_filterGroups.at(1).Setup(SortFilterOptions, passes);
    }
}

// Each order gets one key function of the type that suits it, placed at the index equal to its
// CraftSortOption value: 0 for Quests up to 4 for Alphabetical. A new order needs an entry here,
// in the enum and in SortOptions.
void CraftingMenu::SetupSortOptions() {
    m_defaultSortOption = {};
    m_defaultSortOption.m_intParamFunc = [](const Record& record) { return record->craftRecipe->recipeTier; };
    m_sortOptions.clear();
    m_sortOptions.resize(std::size(SortOptions));
    m_sortOptions.at(0).m_intParamFunc = [](const Record& record) { return QuestRank(*record); };
    m_sortOptions.at(1).m_longParamFunc = [](const Record& record) { return record->previouslyCrafted.Ticks(); };
    // Switches off the follow-up sort by the default key, the recipe tier, for this order alone.
    m_sortOptions.at(1).m_thenOrderByDefault = false;
    m_sortOptions.at(2).m_intParamFunc = [](const Record& record) { return record->craftLevel; };
    m_sortOptions.at(3).m_floatParamFunc = [](const Record& record) {
        return record->craftRecipe->GetBaseRecipeValue();
    };
    m_sortOptions.at(4).m_stringParamFunc = [](const Record& record) {
        return LocalizationExtensions::GetLocalizedName(*record->craftRecipe);
    };
    for (const CraftSortOption sort : SortOptions) {
        m_sortOptions.at(static_cast<int>(sort)).m_displayName = SpriteContainer::GetCraftingSortTextSprite(sort);
    }
}

// Points the player to the card of the target recipe. Flag and target are both cleared before the
// search, so this happens at most once per request, and later filter changes don't bring the
// prompt back.
void CraftingMenu::AfterDisplaysUpdated() {
    if (!std::exchange(m_findDisplayAfterDisplaysUpdated, false)) {
        return;
    }
    const Ptr<const CraftRecipe> target = std::exchange(m_targetRecipe, nullptr);
    const auto shown = std::ranges::find_if(m_currentlyDisplayedItems,
                                            [&](const Record& record) { return record->craftRecipe == target; });
    // The target is not among the displayed records, so there is no card to point at.
    if (shown == m_currentlyDisplayedItems.end()) {
        return;
    }
    // The instance must be active as well as hold the record, so the prompt isn't attached to a
    // hidden card.
    const Handle<Display> display = FirstOrDefault(m_currentDisplayInstances, [&](const Handle<Display>& each) {
        return each->Owner()->IsActiveInHierarchy() && each->Item() == *shown;
    });
    if (const Ptr<CraftingMenuItemDisplay> card = display ? As<CraftingMenuItemDisplay>(display.Get()) : nullptr) {
        PromptManager::AddPrompt(card->m_button, {.parentTransform = card->GetTransform(), .lifeTime = 3});
    }
}

// Calls a copy of the callback, which stays alive even if the call leads to Setup and replaces the
// member.
void CraftingMenu::DisplayClicked(Display& display, const Display::ClickArguments&) {
    if (const StartCraftCallback callback = m_startCraftCallback) {
        callback(display.Item());
    }
}

// Appends to the full list and filters again, so the new recipe appears just if it fits the
// current category and material.
void CraftingMenu::RecipeInventory_OnRecipeAdded(const Record& record) {
    m_allItems.push_back(record);
    UpdateItemsWithAllFilters();
}

// Fills the strip with the materials in order of resource Id, using existing entries first. With 5
// entries and 7 materials, the first 5 are given their record anew and 2 are cloned. The click
// handler is attached at cloning, so reused entries already have it.
void CraftingMenu::CreateInventoryDisplays() {
    std::vector<Ref<ResourceRecord>> materials;
    for (const Ref<ResourceRecord>& record : m_inventory->GetRecords<ResourceRecord>()) {
        if (record->resource->type == ResourceType::Material) {
            materials.push_back(record);
        }
    }
    SortBy(materials, [](const Ref<ResourceRecord>& record) { return record->resource->Id; });
    for (int index = 0; index < CountOf(materials); ++index) {
        const Ref<ResourceRecord>& record = materials.at(index);
        if (index < CountOf(m_inventoryDisplays)) {
            m_inventoryDisplays.at(index)->SetResource(record->resource, record);
            continue;
        }
        const Handle<ResourceRecordDisplay> entry = Clone(m_inventoryPrefab, m_inventoryContent);
        entry->SetResource(record->resource, record);
        // The handler holds a Handle and tests it, so a click that comes after the menu is gone
        // does nothing.
        entry->m_onDisplayClicked = [menu = Handle(this)](ResourceRecordDisplay& clicked) {
            if (menu) {
                menu->OnResourceDisplayClicked(clicked);
            }
        };
        m_inventoryDisplays.push_back(entry);
    }
}

// Works as a toggle: a second click on the picked material clears the filter, and a click on
// another one moves it there. The list is filtered again in both cases.
void CraftingMenu::OnResourceDisplayClicked(ResourceRecordDisplay& entry) {
    if (m_filterResource && entry.TargetedResource() == m_filterResource) {
        m_filterResource = nullptr;
        m_selectedFilterResourceIndicator->SetEnabled(false);
    } else {
        m_filterResource = entry.TargetedResource();
        const Handle<Transform> mark = m_selectedFilterResourceIndicator->GetTransform();
        // There is a single mark, which moves from entry to entry; zeroing its anchored position
        // drops the offset it had under the previous parent.
        mark->SetParent(entry.GetTransform().Get(), Keeping::LocalPlacement);
        // The mark is the entry's ground: the material's picture and count stay on top of it.
        mark->SetAsFirstSibling();
        Cast<UiRect>(mark)->SetAnchoredPosition({0, 0});
        m_selectedFilterResourceIndicator->SetEnabled(true);
    }
    UpdateItemsWithAllFilters();
}

// Waits one frame before measuring, since the strip's entries may have been cloned just now. A
// strip 900 wide in a viewport of 600 gets arrows; one of 600 fits exactly, and both arrows are
// hidden.
Routine CraftingMenu::ShowArrowsNextFrame() {
    co_await NextFrame();
    const Handle<UiRect> content = m_inventoryScrollRect->Content();
    const Ptr<UiRect> viewport = Cast<UiRect>(m_inventoryScrollRect->GetTransform()).Get();
    if (content && content->Size().x > viewport->Size().x) {
        // The flag keeps repeated shows from adding a second scroll handler.
        if (!std::exchange(m_listeningToScroll, true)) {
            m_inventoryScrollRect->OnScrolled.Add(this, [menu = this](Vector2) { menu->OnScrollMoved(); });
        }
        // Sets the arrows for the starting position, before the player has scrolled.
        OnScrollMoved();
    } else {
        m_scrollLeftArrow->SetActive(false);
        m_scrollRightArrow->SetActive(false);
    }
}

// The position runs from 0 at the left end to 1 at the right. With the default distance of 0.02,
// position 0 shows just the right arrow, 0.5 shows both, and 0.99 just the left one, as it is past
// 0.98.
void CraftingMenu::OnScrollMoved() {
    const float value = m_inventoryScrollRect->NormalizedPosition().x;
    m_scrollLeftArrow->SetActive(value > m_scrollArrowVisibilityDistance);
    m_scrollRightArrow->SetActive(value < 1 - m_scrollArrowVisibilityDistance);
}

} // namespace Velmor
