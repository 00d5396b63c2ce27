/*
 * Fills the dialog in as either a message or a question and routes its buttons to the actions of
 * the latest Setup. Whether a negative action is given decides the form. A click ends in Answer,
 * which runs the action or closes the window.
 */
#include "client/ui/windows/DialogWindow.h"

#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void DialogWindow::Describe(Type<DialogWindow>& type) {
    type.Base<Window>()
        .Field("m_positiveButton", &DialogWindow::m_positiveButton)
        .Field("m_positiveText", &DialogWindow::m_positiveText)
        .Field("m_negativeButton", &DialogWindow::m_negativeButton)
        .Field("m_negativeText", &DialogWindow::m_negativeText)
        .Field("m_messageText", &DialogWindow::m_messageText)
        .Operation("OnPositiveButtonClicked", &DialogWindow::OnPositiveButtonClicked)
        .Operation("OnNegativeButtonClicked", &DialogWindow::OnNegativeButtonClicked);
}

void DialogWindow::Setup(const std::string& message, const std::string& headline, const std::string& positiveString,
                         std::function<void()> positiveAction, const std::string& negativeString,
                         std::function<void()> negativeAction) {
    using namespace GeneralLocalizations;
    // With only a message given, the headline is Info() and the one button reads Ok() and closes
    // the dialog. With a negative action as well, the buttons read Yes() and No().
    const bool isQuestion = static_cast<bool>(negativeAction);
    m_messageText->SetText(message);
    m_messageText->Owner()->SetActive(!message.empty());
    m_headline->SetText(headline.empty() ? Info() : headline);
    m_positiveText->SetText(!positiveString.empty() ? positiveString : isQuestion ? Yes() : Ok());
    m_negativeText->SetText(negativeString.empty() ? No() : negativeString);
    m_negativeButton->Owner()->SetActive(isQuestion);
    m_positiveAction = std::move(positiveAction);
    m_negativeAction = std::move(negativeAction);
}

void DialogWindow::SetupSample() {
    Setup(TooltipLocalizations::GridFull(), {}, {}, {}, {}, [] {});
}

// Taken by value, so an action that calls Setup again replaces the stored function and not the
// copy that is running.
void DialogWindow::Answer(std::function<void()> action) {
    if (action) {
        action();
    } else {
        Hide();
    }
}

} // namespace Velmor
