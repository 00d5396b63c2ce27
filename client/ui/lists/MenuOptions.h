#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Format.h"
#include "core/Lists.h"

namespace Velmor {

class MenuFilterButton;

/// What a filter option stands for: a text, an enum's value, or anything else that can be printed.
class MenuFilterValue {
public:
    MenuFilterValue(const char* text = "") : MenuFilterValue(std::string(text)) {}
    template <class V>
    MenuFilterValue(V value) : m_text(Format("{0}", value)), m_value(std::move(value)) {}

    template <class V>
    bool Holds() const {
        return m_value.type() == typeid(V);
    }
    /// Throws if it holds something else.
    template <class V>
    const V& Get() const {
        return std::any_cast<const V&>(m_value);
    }
    const std::string& ToString() const { return m_text; }

private:
    std::string m_text;
    std::any m_value;
};

/// One choice in a row of filter buttons.
struct MenuFilterOption {
    static constexpr const char* NO_FILTER_STRING = "*";

    bool FiltersNothing() const { return m_filter.Holds<std::string>() && m_filter.ToString() == NO_FILTER_STRING; }

    MenuFilterValue m_filter = NO_FILTER_STRING;
    std::string m_displayString;
    /// The icon, as a `<sprite>` tag.
    std::string m_textspriteString;
    /// Whether its button shows a mark.
    std::function<bool(MenuFilterButton&)> m_notifEnabledFunc;
    /// Choosing it also switches to this sort option.
    std::optional<int> m_sortIndex;
};

/// Whether `a` comes before `b` in a dictionary, where neither case nor accents count.
bool ComesFirstAlphabetically(std::string_view a, std::string_view b);

/// One way to order a list, by the first key that it has. Texts ascend, and numbers descend.
template <class T>
struct MenuSortOption {
    bool HasKey() const { return m_stringParamFunc || m_floatParamFunc || m_intParamFunc || m_longParamFunc; }

    /// Stable. Without a key nothing moves.
    void Sort(std::vector<T>& items) const {
        if (m_stringParamFunc) {
            SortByKey(items, m_stringParamFunc, ComesFirstAlphabetically);
        } else if (m_floatParamFunc) {
            SortByKey(items, m_floatParamFunc, std::greater());
        } else if (m_intParamFunc) {
            SortByKey(items, m_intParamFunc, std::greater());
        } else if (m_longParamFunc) {
            SortByKey(items, m_longParamFunc, std::greater());
        }
    }

    std::string m_displayName;
    std::function<std::string(const T&)> m_stringParamFunc;
    std::function<float(const T&)> m_floatParamFunc;
    std::function<int(const T&)> m_intParamFunc;
    std::function<int64_t(const T&)> m_longParamFunc;
    /// Ties are broken by the menu's default option.
    bool m_thenOrderByDefault = true;

private:
    /// Asks for each item's key once, since a key may be a translated name.
    template <class Key, class Order>
    static void SortByKey(std::vector<T>& items, const std::function<Key(const T&)>& key, Order order) {
        auto keyed = Select(items, [&](const T& item) { return std::pair(key(item), item); });
        SortBy(keyed, &std::pair<Key, T>::first, order);
        items = Select(keyed, &std::pair<Key, T>::second);
    }
};

} // namespace Velmor
