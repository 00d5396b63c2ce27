/*
 * Shows a list of choices on pooled buttons and closes again on a choice or the device's back key.
 * The template method Show in the header takes its buttons from ButtonAt, binds them, and ends
 * with ShowOthersAndDescription, which makes the popup visible. Buttons are kept between showings,
 * so each use has to rebind and reactivate them.
 */
#include "client/community/chat/ChatOptionPopup.h"

#include "client/ui/text/Localization.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"

namespace Velmor {

void ChatOptionButton::Describe(Type<ChatOptionButton>& type) {
    type.Base<Component>()
        .Field("m_button", &ChatOptionButton::m_button)
        .Field("m_displayText", &ChatOptionButton::m_displayText);
}

void ChatOptionPopup::Describe(Type<ChatOptionPopup>& type) {
    type.Base<StateBehaviour>()
        .Field("m_optionDesc", &ChatOptionPopup::m_optionDesc)
        .Field("m_buttonParent", &ChatOptionPopup::m_buttonParent)
        .Field("m_buttonTemplate", &ChatOptionPopup::m_buttonTemplate)
        .Operation("Hide", &ChatOptionPopup::Hide);
}

// Show asks for places 0, 1, 2 and so on, so the pool grows by one at its end. Without the
// clearing, a reused button would also run the action of an earlier showing.
Handle<ChatOptionButton> ChatOptionPopup::ButtonAt(size_t index) {
    if (index < m_buttonInstances.size()) {
        m_buttonInstances[index]->m_button->OnClick().Clear();
        return m_buttonInstances[index];
    }
    return m_buttonInstances.emplace_back(Clone(m_buttonTemplate, m_buttonParent));
}

// Hides what a longer list left behind: with three buttons made and two used, the one at index 2
// is switched off.
void ChatOptionPopup::ShowOthersAndDescription(size_t used, const std::string& optionDesc) {
    for (size_t index = used; index < m_buttonInstances.size(); ++index) {
        m_buttonInstances[index]->Owner()->SetActive(false);
    }
    m_optionDesc->SetText(optionDesc.empty() ? "" : Localization::GetString("General", optionDesc));
    m_optionDesc->Owner()->SetActive(!optionDesc.empty());
    Owner()->SetActive(true);
}

void ChatOptionPopup::Hide() {
    Owner()->SetActive(false);
}

void ChatOptionPopup::OnEnable() {
    StateBehaviour::OnEnable();
    // The popup listens for the back key just while it is enabled, so a hidden one does not react
    // to it.
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &ChatOptionPopup::Hide);
}

void ChatOptionPopup::OnDisable() {
    BackButtonBehaviour::OnBackButtonClicked->Remove(this, &ChatOptionPopup::Hide);
    StateBehaviour::OnDisable();
}

} // namespace Velmor
