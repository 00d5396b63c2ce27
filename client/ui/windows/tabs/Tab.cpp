/*
 * Passes a menu's calls on to one page and its button, and brings the button's notification mark
 * up to date on setup and on each selection.
 */
#include "client/ui/windows/tabs/Tab.h"

#include "client/ui/windows/tabs/TabButton.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void Tab::Describe(Type<Tab>& type) {
    type.Base<StateBehaviour>().Field("m_tabButton", &Tab::m_tabButton);
}

Tab::Tab() {
    // TabMenu adds and removes the page's state string itself.
    m_addStateWhenEnabled = false;
}

void Tab::Setup(std::function<void(Handle<Tab>)> tabButtonAction) {
    m_tabButton->Setup(std::move(tabButtonAction), this);
    UpdateTabButton();
}

void Tab::Show() {
    OnShow(m_isFirstCall);
    m_isFirstCall = false;
    Owner()->SetActive(true);
}

void Tab::Hide() {
    Owner()->SetActive(false);
    OnHide();
}

void Tab::SetSelected(bool selected) {
    // Comes first, because the button's SetSelected checks the notification flag that this sets.
    UpdateTabButton();
    m_tabButton->SetSelected(selected, !IsUnlocked());
}

void Tab::UpdateTabButton() {
    m_tabButton->SetNotificationIcon(HasNotification());
}

} // namespace Velmor
