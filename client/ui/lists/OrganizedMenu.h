#pragma once

#include "client/ui/lists/MenuFilterGroup.h"
#include "client/ui/lists/MenuItemDisplay.h"
#include "client/ui/windows/Window.h"

namespace Velmor {

class OptionButton;
class ScrollView;

template <class T = void>
class OrganizedMenu;

/// A window with a list that is narrowed by levels of filter buttons, and sorted. Its entries and buttons are made as
/// they are needed and then reused. This half has all that does not depend on the type of the items.
template <>
class OrganizedMenu<void> : public Window {
public:
    using DisplayUpdateDelegate = Event<>;

    static void Describe(Type<OrganizedMenu>& type);

    bool DisplayIsShowing(int index) const;
    Handle<MenuItemDisplay<>> GetDisplay(int index) const;
    /// The level whose items are shown; none before the first set-up.
    Ptr<MenuFilterGroup<>> GetCurrentFilterGroup();
    void SortButtonClicked(int index);

    DisplayUpdateDelegate OnDisplaysUpdated;

protected:
    using OptionRef = Ref<const MenuFilterOption>;

    /// Calls Setup of each of m_filterGroups that filters.
    virtual void SetupFilterGroups() = 0;
    /// Sets m_defaultSortOption, and m_sortOptions if the player has a choice.
    virtual void SetupSortOptions() = 0;
    virtual void AfterDisplaysUpdated() {}

    /// Sorts and fills the entries again, without filtering.
    void RefreshCurrentDisplays();
    /// Filters the items as they are now, by what is chosen at each level.
    void UpdateItemsWithAllFilters();
    void SetupFilterButtons(const std::vector<OptionRef>& filters, int index);
    void FilterButtonClicked(int index, OptionRef filterOption, bool newFilterOption,
                             bool updateDisplaysAndFilterGroups = true);

    // For the other half.
    void SetUpSortButton(std::vector<std::string> names);
    void UpdateFilterGroup(int level, const MenuFilterValue& parentFilter);
    /// Has exactly the first so many entries of the pool active, or as many as the limit allows; tells how many.
    int ProvideDisplays(int itemCount);

    /// The most entries that are shown; no limit unless it is above zero.
    int m_hardInstanceLimit = -1;
    Handle<ScrollView> m_scrollRect;
    std::vector<MenuFilterGroup<>> m_authoredGroups;
    int m_sortIndex = 0;
    /// The level of the option that was applied last.
    int m_filterIndex = -1;
    int m_shownLevel = -1;

private:
    virtual int LevelCount() const = 0;
    virtual MenuFilterGroup<>& Level(int level) = 0;
    virtual bool AnyItemPasses(int level, const OptionRef& option) const = 0;
    virtual void FilterItems(int level) = 0;
    virtual void BindDisplays(int level) = 0;

    std::vector<OptionRef> OptionsOf(int level, const MenuFilterValue& parentFilter);
    /// Gives the first option that some item passes, if any.
    OptionRef BindFilterButtons(const std::vector<OptionRef>& filters, int level);
    void UpdateDisplays(int level);

    Handle<MenuItemDisplay<>> m_displayTemplate;
    Handle<Transform> m_displayParent;
    Handle<OptionButton> m_sortButton;
    std::vector<Handle<MenuItemDisplay<>>> m_pool;
};

/// A list of items of one type, which must have `==`. A subclass calls Setup on every show, and describes itself with
/// `type.Base<OrganizedMenu<>>()`.
template <class T>
class OrganizedMenu : public OrganizedMenu<> {
public:
    using Display = MenuItemDisplay<T>;

    void Setup(std::vector<T> allItems) {
        m_allItems = std::move(allItems);
        SetupSortOptions();
        SetUpSortButton(Select(m_sortOptions, &MenuSortOption<T>::m_displayName));
        if (m_filterGroups.empty()) {
            m_filterGroups = Select(m_authoredGroups, [](const auto& group) { return MenuFilterGroup<T>(group); });
        }
        SetupFilterGroups();
        if (m_filterGroups.empty()) {
            m_filterGroups.emplace_back();
        }
        UpdateFilterGroup(0, "");
    }

    /// Fills the item's entry again, and gives it. None if it is not on display.
    Handle<Display> RefreshSpecificItem(const T& item) {
        const Handle<Display> display = FirstOrDefault(m_currentDisplayInstances, [&](const Handle<Display>& each) {
            return each->IsActiveAndEnabled() && each->Item() == item;
        });
        if (display) {
            Bind(*display, item);
        }
        return display;
    }

    Ptr<MenuFilterGroup<T>> CurrentFilterGroup() {
        return static_cast<MenuFilterGroup<T>*>(GetCurrentFilterGroup().Get());
    }

protected:
    virtual void DisplayClicked(Display& display, const typename Display::ClickArguments& arguments) = 0;

    /// Changes to it are seen at the next filtering.
    std::vector<T> m_allItems;
    /// In order, including those beyond the limit.
    std::vector<T> m_currentlyDisplayedItems;
    /// Every entry that was ever needed, and those of them that are in use.
    std::vector<Handle<Display>> m_displayInstances;
    std::vector<Handle<Display>> m_currentDisplayInstances;
    std::vector<MenuFilterGroup<T>> m_filterGroups;
    MenuSortOption<T> m_defaultSortOption;
    std::vector<MenuSortOption<T>> m_sortOptions;

private:
    int LevelCount() const final { return CountOf(m_filterGroups); }
    MenuFilterGroup<>& Level(int level) final { return m_filterGroups.at(level); }

    const std::vector<T>& ItemsAbove(int level) const {
        return level == 0 ? m_allItems : m_filterGroups.at(level - 1).FilteredItems;
    }

    bool AnyItemPasses(int level, const OptionRef& option) const final {
        MenuFilterGroup<T> test = m_filterGroups.at(level).CopyForTest();
        test.CurrentFilterOption = option;
        test.FilteredItems.clear();
        return test.AddAndUpdateItems(ItemsAbove(level));
    }

    void FilterItems(int level) final {
        m_filterGroups.at(level).FilteredItems.clear();
        m_filterGroups.at(level).AddAndUpdateItems(ItemsAbove(level));
    }

    std::vector<T> OrderBySortOption(std::vector<T> items) const {
        if (m_sortOptions.empty()) {
            m_defaultSortOption.Sort(items);
            return items;
        }
        const MenuSortOption<T>& option = m_sortOptions.at(m_sortIndex);
        // Both sorts are stable, so the first decides only where the second ties.
        if (option.HasKey() && option.m_thenOrderByDefault) {
            m_defaultSortOption.Sort(items);
        }
        option.Sort(items);
        return items;
    }

    void BindDisplays(int level) final {
        m_currentlyDisplayedItems = OrderBySortOption(m_filterGroups.at(level).FilteredItems);
        const int count = ProvideDisplays(CountOf(m_currentlyDisplayedItems));
        for (int index = CountOf(m_displayInstances); index < count; ++index) {
            m_displayInstances.push_back(Cast<Display>(GetDisplay(index)));
        }
        m_currentDisplayInstances.assign(m_displayInstances.begin(), m_displayInstances.begin() + count);
        for (int index = 0; index < count; ++index) {
            Bind(*m_displayInstances.at(index), m_currentlyDisplayedItems.at(index));
        }
    }

    void Bind(Display& display, const T& item) {
        display.SetItem(item, [menu = Handle<OrganizedMenu>(this)](Display& clicked, const auto& arguments) {
            menu->DisplayClicked(clicked, arguments);
        });
    }
};

} // namespace Velmor
