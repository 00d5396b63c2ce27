/*
 * Reports clicks together with the button's page, and draws whether that page is chosen, locked or
 * has news. Setup stores the action and the page, and SetSelected restyles the button. A click
 * changes no looks here: the menu answers it by calling SetSelected through its tabs.
 */
#include "client/ui/windows/tabs/TabButton.h"

#include "client/ui/text/TextLocalizer.h"
#include "client/ui/windows/tabs/Tab.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void TabButton::Describe(Type<TabButton>& type) {
    type.Base<ChoiceButton>()
        .Field("m_iconString", &TabButton::m_iconString)
        .Field("m_activeColor", &TabButton::m_activeColor)
        .Field("m_inactiveColor", &TabButton::m_inactiveColor);
}

void TabButton::OnWake() {
    m_button->OnClick().Add(this, &TabButton::OnTabButtonClicked);
}

void TabButton::Setup(std::function<void(Handle<Tab>)> tabButtonAction, Handle<Tab> tab) {
    m_tabButtonAction = std::move(tabButtonAction);
    m_tab = std::move(tab);
    // Must precede UpdateTexts, which scales the noted font size.
    NoteAuthoredSizes();
    if (m_textLocalizer) {
        m_textLocalizer->UpdateText();
        // Kept as a copy, since ShowLabel builds each later text from it.
        m_localizedText = m_textLocalizer->GetLabel()->Text();
    }
    UpdateTexts();
}

void TabButton::SetSelected(bool isSelected, bool isLocked) {
    // A locked page on display gets the colour, width and text of one not chosen, yet below it
    // still gets the marker and its button takes no clicks.
    m_isSelected = isSelected && !isLocked;
    m_button->SetInteractable(!isSelected);
    ShowLabelColor(m_isSelected ? m_activeColor : m_inactiveColor);
    if (m_layoutElement) {
        // An authored width of 100 with a factor of 1.5 gives 150 when chosen. A button that is
        // always large stays at 100.
        m_layoutElement->SetPreferredWidth(WidthWhen(m_isSelected && !m_alwaysLarge));
    }
    UpdateTexts();
    ShowMarker(isSelected);
    // A missing icon only matters once an unlocked page has something to announce.
    if (!isLocked && m_hasNotification && !m_notifImg) {
        throw InvalidOperationException("Tab has notification but no m_notificationIcon");
    }
}

void TabButton::SetNotificationIcon(bool enabled) {
    m_hasNotification = enabled;
    if (m_notifImg) {
        m_notifImg->SetEnabled(enabled);
    }
}

void TabButton::OnTabButtonClicked() {
    // The copy keeps the function alive during the call, even if the action sets this button up
    // again.
    if (const auto action = m_tabButtonAction) {
        action(m_tab);
    }
}

void TabButton::UpdateTexts() const {
    ShowLabel(m_iconString.empty() ? "" : Format("<sprite name={0}> ", m_iconString), m_isSelected);
}

} // namespace Velmor
