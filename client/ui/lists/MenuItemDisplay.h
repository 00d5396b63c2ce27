#pragma once

#include <functional>
#include <optional>

#include "platform/scene/Transform.h"

namespace Velmor {

template <class T = void>
class MenuItemDisplay;

/// One entry of a list.
template <>
class MenuItemDisplay<void> : public Component {
public:
    /// Names what was tapped, on an entry that has more than one button.
    using ClickArguments = std::vector<std::string>;

    static void Describe(Type<MenuItemDisplay>& type);

    virtual void OnButtonClicked() = 0;
    /// A word for the item, which is added to the name of the entry's object.
    virtual std::string ObjectNameSuffix() const = 0;

protected:
    void NameAfterItem();

private:
    std::optional<std::string> m_originalName;
};

/// The same, for items of one type. A subclass describes itself with `type.Base<MenuItemDisplay<>>()`.
template <class T>
class MenuItemDisplay : public MenuItemDisplay<> {
public:
    using ClickAction = std::function<void(MenuItemDisplay&, const ClickArguments&)>;

    const T& Item() const { return m_item; }

    void SetItem(T item, ClickAction clickAction) {
        m_item = std::move(item);
        m_clickAction = std::move(clickAction);
        SetItemInternal(m_item);
        NameAfterItem();
    }

    void OnButtonClicked() override { Click({}); }

protected:
    /// Fills in the entry. It is used again for other items, so this sets all that can differ.
    virtual void SetItemInternal(const T& item) = 0;

    void Click(const ClickArguments& arguments) {
        // A copy, since the action may well bind this entry anew.
        if (const ClickAction action = m_clickAction) {
            action(*this, arguments);
        }
    }

    T m_item{};
    ClickAction m_clickAction;
};

} // namespace Velmor
