#pragma once

#include <functional>
#include <optional>

#include "client/ui/lists/OrganizedMenu.h"
#include "engine/data/resources/Resource.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class CraftRecipe;
class CraftRecipeRecord;
class Image;
class Inventory;
class ResourceRecordDisplay;
class ScrollView;
class SceneObject;

/// The orders of the crafting menu, by their sort index.
enum class CraftSortOption { Quests, RecentlyCrafted, CurrentLevel, CashWorth, Alphabetical };
BOOST_DESCRIBE_ENUM(CraftSortOption, Quests, RecentlyCrafted, CurrentLevel, CashWorth, Alphabetical)

/// Every recipe the player knows, by workbench and in one of five orders, optionally narrowed to those that use one
/// material of the strip. A picked card goes to the craft button, which starts the craft.
class CraftingMenu final : public OrganizedMenu<Ref<CraftRecipeRecord>> {
public:
    using StartCraftCallback = std::function<void(Ref<CraftRecipeRecord>)>;

    static void Describe(Type<CraftingMenu>& type);

    /// How much a record's good is asked for now: 3 by the story chain, 2 by the trust order, 1 by a customer.
    static int QuestRank(const CraftRecipeRecord& record);

    void Setup(StartCraftCallback startCraftCallback, Ptr<const CraftRecipe> targetRecipe,
               CraftCategory targetCategory);
    void SetupSample() override;
    void OnResourceDisplayClicked(ResourceRecordDisplay& entry);

    Ptr<const Resource> FilterResource() const { return m_filterResource; }

private:
    struct Remembered {
        std::optional<std::string> _lastOpenedCategory;
        std::optional<int> _lastOpenedSortIndex = 0;
    };

    void OnDisable() override;
    void OnShow() override;
    void OnHide() override;
    void SetupFilterGroups() override;
    void SetupSortOptions() override;
    void AfterDisplaysUpdated() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    void RecipeInventory_OnRecipeAdded(const Ref<CraftRecipeRecord>& record);
    void CreateInventoryDisplays();
    Routine ShowArrowsNextFrame();
    void OnScrollMoved();
    /// Presses the filter button of that level whose value, or sort index, is the given one.
    void ClickFilter(int level, const std::function<bool(const MenuFilterOption&)>& matches);
    bool Passes(const Ref<CraftRecipeRecord>& record, const MenuFilterValue& filter) const;

    Handle<ResourceRecordDisplay> m_inventoryPrefab;
    Handle<Transform> m_inventoryContent;
    Handle<Image> m_selectedFilterResourceIndicator;
    float m_scrollArrowVisibilityDistance = 0.02f;
    Handle<ScrollView> m_inventoryScrollRect;
    Handle<SceneObject> m_scrollLeftArrow;
    Handle<SceneObject> m_scrollRightArrow;

    std::vector<Handle<ResourceRecordDisplay>> m_inventoryDisplays;
    Ptr<Inventory> m_inventory;
    StartCraftCallback m_startCraftCallback;
    Ptr<const Resource> m_filterResource;
    Ptr<const CraftRecipe> m_targetRecipe;
    CraftCategory m_targetCategory = CraftCategory::NONE;
    bool m_findDisplayAfterDisplaysUpdated = false;
    bool m_listeningToScroll = false;
    bool m_shown = false;

    static inline PerRun<Remembered> s_lastOpened;
};

} // namespace Velmor
