/*
 * Steps through a list of labels, one per tap, and reports the new index to a callback. Setup
 * shows its starting option without calling back.
 */
#include "client/ui/lists/OptionButton.h"

#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void OptionButton::Describe(Type<OptionButton>& type) {
    type.Base<Component>()
        .Field("m_buttonText", &OptionButton::m_buttonText)
        .Operation("OnButtonClicked", &OptionButton::OnButtonClicked);
}

void OptionButton::Setup(std::vector<std::string> optionStrings, std::function<void(int)> buttonPressCallback,
                         int index) {
    m_optionLabels = std::move(optionStrings);
    m_buttonPressCallback = std::move(buttonPressCallback);
    ShowOption(index);
}

void OptionButton::OnButtonClicked() {
    if (m_optionLabels.empty()) {
        return;
    }
    // Wraps around: with three options, index 2 goes on to (2 + 1) % 3 = 0.
    ShowOption((m_index + 1) % CountOf(m_optionLabels));
    if (const auto callback = m_buttonPressCallback) {
        callback(m_index);
    }
}

void OptionButton::ShowOption(int index) {
    // An index out of range throws here, before m_index changes.
    m_buttonText->SetText(m_optionLabels.at(index));
    m_index = index;
}

} // namespace Velmor
