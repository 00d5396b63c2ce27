/*
 * Keeps one page of a window on display, with its state string in the set. A show picks the
 * requested page, else the current one, else the first that is unlocked, and hands it to
 * OnTabButtonClicked, which leaves the old page before it shows the new one. The pages are built
 * by the first show or search, and again when SetupAgain asks for it.
 */
#include "client/ui/windows/tabs/TabMenu.h"

#include "client/frame/state/StateManager.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

bool IsOpenable(const Handle<Tab>& tab) {
    return tab && tab->IsUnlocked();
}

} // namespace

void TabMenu::Describe(Type<TabMenu>& type) {
    type.Base<Window>();
}

Handle<Tab> TabMenu::GetTabWithTypeAndOrName(std::string_view typeName, std::string_view name) {
    BuildTabsIfNeeded();
    const auto hasName = [&](const Handle<Tab>& tab) { return !name.empty() && tab->Owner()->Name() == name; };
    if (typeName.empty()) {
        return FirstOrDefault(m_tabs, hasName);
    }
    const auto ofType = Where(m_tabs, [&](const Handle<Tab>& tab) { return tab->ClassName() == typeName; });
    // A lone tab of the class is returned even if its object has another name. Among several, a
    // name that fits none gives null.
    if (ofType.size() < 2 || name.empty()) {
        return ofType.empty() ? nullptr : ofType.front();
    }
    return FirstOrDefault(ofType, hasName);
}

void TabMenu::OnShow() {
    // Shown twice without a hide between, the menu first leaves its page, so that its state is
    // removed before it is added again.
    if (m_isShowing) {
        OnHide();
    }
    m_isShowing = true;
    // Both requests are cleared as they are read, so they hold for this show only, even if it ends
    // without a page.
    Handle<Tab> tab = std::exchange(StartupTab, nullptr);
    const bool isAfresh = std::exchange(SetupAgain, false);
    m_hasBeenSetup &= !isAfresh;
    BuildTabsIfNeeded();

    // A menu that goes back to its page keeps its buttons as they were; one that chooses anew sets them up again.
    const bool returns = !isAfresh && m_currentTab && (IsOpenable(tab) || IsOpenable(m_currentTab));
    if (!returns) {
        SetUpButtons();
    }
    if (!IsOpenable(tab)) {
        // After a fresh setup the old page is not considered, as it may no longer be in the list.
        tab = !isAfresh && IsOpenable(m_currentTab) ? m_currentTab : FirstOrDefault(m_tabs, IsOpenable);
    }
    // With no unlocked page the window closes, and OnShowTabMenu is not called.
    if (!tab) {
        Hide();
        return;
    }
    OnTabButtonClicked(tab);
    OnShowTabMenu();
}

void TabMenu::OnHide() {
    // The current tab is left but not forgotten, which lets the next show return to it.
    LeaveCurrentTab();
    m_isShowing = false;
}

void TabMenu::OnTabButtonClicked(Handle<Tab> tab) {
    LeaveCurrentTab();
    m_currentTab = std::move(tab);
    m_currentTab->Show();
    StateManager::AddState(m_currentTab->GetStateString());
    for (const Handle<Tab>& each : m_tabs) {
        each->SetSelected(each == m_currentTab);
    }
}

void TabMenu::OnDestroy() {
    // A menu that is not showing has already removed its state in OnHide.
    if (m_isShowing && m_currentTab && !World::IsEnding()) {
        StateManager::RemoveState(m_currentTab->GetStateString(), false);
    }
}

void TabMenu::BuildTabsIfNeeded() {
    if (!m_hasBeenSetup) {
        m_tabs = SetupMenu();
        m_hasBeenSetup = true;
    }
}

void TabMenu::SetUpButtons() {
    for (const Handle<Tab>& tab : m_tabs) {
        tab->Setup([menu = Handle<TabMenu>(this)](Handle<Tab> chosen) { menu->OnTabButtonClicked(std::move(chosen)); });
    }
}

void TabMenu::LeaveCurrentTab() const {
    if (m_currentTab) {
        m_currentTab->Hide();
        StateManager::RemoveState(m_currentTab->GetStateString());
    }
}

} // namespace Velmor
