#pragma once

#include "client/ui/windows/Window.h"
#include "client/ui/windows/tabs/Tab.h"

namespace Velmor {

/// A window of several pages, one of which is on display. Shown again, it returns to the page that it was on.
class TabMenu : public Window {
public:
    static void Describe(Type<TabMenu>& type);

    Handle<Tab> operator[](int index) const { return m_tabs.at(static_cast<size_t>(index)); }
    const Handle<Tab>& CurrentTab() const { return m_currentTab; }
    /// By the name of its class, that of its object, or both. The object's name only decides between tabs of one class.
    Handle<Tab> GetTabWithTypeAndOrName(std::string_view typeName = {}, std::string_view name = {});

    /// The page that the next show opens, if it is unlocked.
    Handle<Tab> StartupTab;
    /// The next show asks for the pages again, and chooses among them afresh.
    bool SetupAgain = false;

protected:
    /// The pages, in order.
    virtual std::vector<Handle<Tab>> SetupMenu() = 0;
    virtual void OnShowTabMenu() {}
    /// Switches to the page, even a locked one.
    virtual void OnTabButtonClicked(Handle<Tab> tab);

    // An override calls the base's.
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    std::vector<Handle<Tab>> m_tabs;

private:
    void BuildTabsIfNeeded();
    void SetUpButtons();
    void LeaveCurrentTab() const;

    Handle<Tab> m_currentTab;
    bool m_isShowing = false;
    bool m_hasBeenSetup = false;
};

} // namespace Velmor
