#pragma once

#include "client/ui/lists/MenuOptions.h"
#include "platform/scene/Transform.h"

namespace Velmor {

template <class T = void>
class MenuFilterGroup;

/// One level of a list's filters: a row of buttons, and the option that is chosen among them.
template <>
class MenuFilterGroup<void> {
public:
    /// Given what is chosen one level up; at the first level, an empty text.
    using OptionsFunc = std::function<std::vector<MenuFilterOption>(const MenuFilterValue& parentFilter)>;

    static void Describe(Type<MenuFilterGroup>& type);

    /// None until an option has been applied.
    Ptr<const MenuFilterValue> CurrentFilter() const {
        return CurrentFilterOption ? &CurrentFilterOption->m_filter : nullptr;
    }

    /// Without it, the level has only the buttons that were placed in it.
    Handle<MenuFilterButton> m_filterButtonTemplate;
    Handle<Transform> m_buttonsParent;
    std::vector<Handle<MenuFilterButton>> m_buttons;
    Ref<const MenuFilterOption> CurrentFilterOption;
    std::string CurrentDisplayString;
    /// Without it, the only option is not to filter.
    OptionsFunc GetNewFilterOptionsFunc;
};

/// The same, with the items that pass it.
template <class T>
class MenuFilterGroup : public MenuFilterGroup<> {
public:
    using ValidateFunc = std::function<bool(const T& item, const MenuFilterValue& filter)>;

    MenuFilterGroup() = default;
    explicit MenuFilterGroup(const MenuFilterGroup<>& authored) : MenuFilterGroup<>(authored) {}

    void Setup(OptionsFunc getNewFilterOptionsFunc, ValidateFunc validateFilterFunc) {
        GetNewFilterOptionsFunc = std::move(getNewFilterOptionsFunc);
        ValidateFilterFunc = std::move(validateFilterFunc);
    }

    /// Adds those that pass the current option to FilteredItems, and takes out those that do not. Tells whether that
    /// changed anything.
    bool AddAndUpdateItems(const std::vector<T>& items) {
        const bool filters = ValidateFilterFunc && !CurrentFilterOption->FiltersNothing();
        bool changed = false;
        for (const T& item : items) {
            if (filters ? ValidateFilterFunc(item, *CurrentFilter()) : !Contains(FilteredItems, item)) {
                FilteredItems.push_back(item);
                changed = true;
            } else if (filters) {
                changed |= RemoveFirst(FilteredItems, item);
            }
        }
        return changed;
    }

    /// With the same functions and items, but no buttons and no option.
    MenuFilterGroup CopyForTest() const {
        MenuFilterGroup copy;
        copy.Setup(GetNewFilterOptionsFunc, ValidateFilterFunc);
        copy.FilteredItems = FilteredItems;
        return copy;
    }

    /// Without it, every item passes.
    ValidateFunc ValidateFilterFunc;
    std::vector<T> FilteredItems;
};

} // namespace Velmor
