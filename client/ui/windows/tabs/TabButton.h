/*
 * Adds to the common choice button a page to report, an icon and two label colours. Setup comes
 * before SetSelected, which needs the sizes noted there.
 */
#pragma once

#include <functional>

#include "client/ui/windows/tabs/ChoiceButton.h"

namespace Velmor {

class Tab;

/// The button of one page of a TabMenu.
class TabButton final : public ChoiceButton {
public:
    static void Describe(Type<TabButton>& type);

    // Half as wide again when chosen, unless the authored field says otherwise.
    TabButton() : ChoiceButton(1.5f) {}

    void Setup(std::function<void(Handle<Tab>)> tabButtonAction, Handle<Tab> tab);
    void SetSelected(bool isSelected, bool isLocked);
    void SetNotificationIcon(bool enabled);
    bool HasNotification() const { return m_hasNotification; }
    void OnTabButtonClicked();

private:
    // Subscribes to the click here and not in Setup, which can run again and would add a second
    // handler.
    void OnWake() override;
    void UpdateTexts() const;

    /// The key of the icon's sprite.
    std::string m_iconString;
    Color m_activeColor{0, 1, 1, 1};
    Color m_inactiveColor{1, 0, 0, 1};

    bool m_hasNotification = false;
    // Stays false for a locked page, even while it is on display.
    bool m_isSelected = false;
    std::function<void(Handle<Tab>)> m_tabButtonAction;
    Handle<Tab> m_tab;
};

} // namespace Velmor
