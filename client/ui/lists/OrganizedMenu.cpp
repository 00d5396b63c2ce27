/*
 * Runs a list window whose items pass through levels of filter buttons and are then sorted and
 * bound to pooled entries. Applying an option filters its level and sets up the next one, which
 * applies an option of its own, so a choice runs down the levels until the entries are filled.
 * Each level filters what the level above let through, so levels have to be applied from the top.
 * Typed work, such as filtering and binding, goes through virtual methods. A new sort order
 * refills the shown level without filtering.
 */
#include "client/ui/lists/OrganizedMenu.h"

#include "client/ui/lists/MenuFilterButton.h"
#include "client/ui/lists/ObjectPool.h"
#include "client/ui/lists/OptionButton.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {

void OrganizedMenu<>::Describe(Type<OrganizedMenu>& type) {
    type.Base<Window>()
        .Field("m_hardInstanceLimit", &OrganizedMenu::m_hardInstanceLimit)
        .Field("m_displayTemplate", &OrganizedMenu::m_displayTemplate)
        .Field("m_displayParent", &OrganizedMenu::m_displayParent)
        .OptionalField("m_scrollRect", &OrganizedMenu::m_scrollRect)
        .OptionalField("m_sortButton", &OrganizedMenu::m_sortButton)
        .Field("m_filterGroups", &OrganizedMenu::m_authoredGroups);
}

bool OrganizedMenu<>::DisplayIsShowing(int index) const {
    return HasIndex(m_pool, index) && m_pool[index]->IsActiveAndEnabled();
}

// Also gives entries that are inactive now, and throws for an index beyond the pool, so ask
// DisplayIsShowing first.
Handle<MenuItemDisplay<>> OrganizedMenu<>::GetDisplay(int index) const {
    return m_pool.at(index);
}

Ptr<MenuFilterGroup<>> OrganizedMenu<>::GetCurrentFilterGroup() {
    return m_shownLevel < 0 ? nullptr : &Level(m_shownLevel);
}

void OrganizedMenu<>::SortButtonClicked(int index) {
    m_sortIndex = index;
    RefreshCurrentDisplays();
}

void OrganizedMenu<>::RefreshCurrentDisplays() {
    if (m_shownLevel >= 0) {
        UpdateDisplays(m_shownLevel);
    }
}

void OrganizedMenu<>::SetUpSortButton(std::vector<std::string> names) {
    // An earlier choice is kept while the new names still reach it. With index 3 and only two
    // names it becomes 0, since m_sortOptions is later read at this index.
    if (!HasIndex(names, m_sortIndex)) {
        m_sortIndex = 0;
    }
    if (m_sortButton && !names.empty()) {
        const auto onClick = [menu = Handle<OrganizedMenu>(this)](int index) { menu->SortButtonClicked(index); };
        m_sortButton->Setup(std::move(names), onClick, m_sortIndex);
    }
}

void OrganizedMenu<>::UpdateItemsWithAllFilters() {
    // Applying one level makes the options of the next anew, so a choice is remembered by its place.
    std::vector<int> chosenPlaces;
    for (int level = 0; level < LevelCount(); ++level) {
        chosenPlaces.push_back(FindIndex(Level(level).m_buttons, [&](const Handle<MenuFilterButton>& button) {
            return button->FilterOption() && button->FilterOption() == Level(level).CurrentFilterOption;
        }));
    }
    for (int level = 0; level < LevelCount(); ++level) {
        const MenuFilterGroup<>& group = Level(level);
        const int place = chosenPlaces[level];
        // Applying the levels above may have left fewer active buttons here. If the remembered one
        // is not in use, the group's current option is applied instead.
        const bool hasButton = place >= 0 && group.m_buttons[place]->Owner()->IsActiveSelf();
        if (const OptionRef option = hasButton ? group.m_buttons[place]->FilterOption() : group.CurrentFilterOption) {
            FilterButtonClicked(level, option, level == LevelCount() - 1);
        }
    }
}

void OrganizedMenu<>::UpdateFilterGroup(int level, const MenuFilterValue& parentFilter) {
    const std::vector<OptionRef> options = OptionsOf(level, parentFilter);
    SetupFilterButtons(options, level);
    // With one option or none there is nothing to choose, so the list shows the items of the level
    // above, or of level 0 itself, and the buttons of deeper levels are put away.
    if (options.size() <= 1) {
        UpdateDisplays(std::max(level - 1, 0));
        for (int deeper = level + 1; deeper < LevelCount(); ++deeper) {
            SetupFilterButtons({}, deeper);
        }
    }
}

std::vector<OrganizedMenu<>::OptionRef> OrganizedMenu<>::OptionsOf(int level, const MenuFilterValue& parentFilter) {
    const auto& makeOptions = Level(level).GetNewFilterOptionsFunc;
    // Without a function the level gets a single default option, whose filter is "*".
    return Select(makeOptions ? makeOptions(parentFilter) : std::vector<MenuFilterOption>(1),
                  [](const MenuFilterOption& option) { return OptionRef(MakeRef<MenuFilterOption>(option)); });
}

void OrganizedMenu<>::SetupFilterButtons(const std::vector<OptionRef>& filters, int index) {
    MenuFilterGroup<>& group = Level(index);
    OptionRef chosen;
    if (group.m_filterButtonTemplate || !group.m_buttons.empty()) {
        UseFirstOfPool(group.m_buttons, CountOf(filters), group.m_filterButtonTemplate, group.m_buttonsParent);
        chosen = BindFilterButtons(filters, index);
    }
    if (!filters.empty()) {
        // The first option also serves when the group has no buttons or none of them is enabled.
        FilterButtonClicked(index, chosen ? chosen : filters.front(), true);
    }
}

OrganizedMenu<>::OptionRef OrganizedMenu<>::BindFilterButtons(const std::vector<OptionRef>& filters, int level) {
    OptionRef firstEnabled;
    for (int place = 0; place < CountOf(filters); ++place) {
        MenuFilterButton& button = *Level(level).m_buttons[place];
        button.SetOption(filters[place], level,
                         [menu = Handle<OrganizedMenu>(this)](auto... click) { menu->FilterButtonClicked(click...); });
        // The test runs on a copy of the group, so it leaves the level's filtered items alone. It
        // reads the items of the level above, which must be filtered by now.
        button.SetButtonEnabled(AnyItemPasses(level, filters[place]));
        if (!firstEnabled && button.m_button->IsEnabled()) {
            firstEnabled = filters[place];
        }
    }
    return firstEnabled;
}

void OrganizedMenu<>::FilterButtonClicked(int index, OptionRef filterOption, bool newFilterOption,
                                          bool updateDisplaysAndFilterGroups) {
    m_filterIndex = index;
    // An option without a sort index keeps the current order.
    m_sortIndex = filterOption->m_sortIndex.value_or(m_sortIndex);
    if (m_scrollRect) {
        m_scrollRect->StopMovement();
        m_scrollRect->SetNormalizedPosition({0, 1});
    }
    MenuFilterGroup<>& group = Level(index);
    group.CurrentFilterOption = filterOption;
    group.CurrentDisplayString = filterOption->m_displayString;
    for (const Handle<MenuFilterButton>& button : group.m_buttons) {
        button->SetSelected(button->FilterOption() == filterOption, !newFilterOption);
    }
    // This comes before the next level is set up, because that level tests and filters the items
    // left here.
    FilterItems(index);
    if (!updateDisplaysAndFilterGroups) {
        return;
    }
    if (index + 1 < LevelCount()) {
        UpdateFilterGroup(index + 1, filterOption->m_filter);
    } else {
        UpdateDisplays(index);
    }
}

int OrganizedMenu<>::ProvideDisplays(int itemCount) {
    // A limit of 50 turns 120 items into 50 entries, while -1 leaves all 120.
    const int count = m_hardInstanceLimit > 0 ? std::min(itemCount, m_hardInstanceLimit) : itemCount;
    UseFirstOfPool(m_pool, count, m_displayTemplate, m_displayParent);
    return count;
}

void OrganizedMenu<>::UpdateDisplays(int level) {
    // Set before the event is raised, so that listeners get the right group from
    // GetCurrentFilterGroup.
    m_shownLevel = level;
    BindDisplays(level);
    for (int each = 0; each < LevelCount(); ++each) {
        for (const Handle<MenuFilterButton>& button : Level(each).m_buttons) {
            button->UpdateNotification();
        }
    }
    OnDisplaysUpdated.Raise();
    AfterDisplaysUpdated();
}

} // namespace Velmor
