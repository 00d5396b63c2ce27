#pragma once

#include <functional>

#include "client/ui/windows/Window.h"

namespace Velmor {

class Button;

/// A message with one button, or a question with two.
class DialogWindow final : public Window {
public:
    static void Describe(Type<DialogWindow>& type);

    /// Empty texts get the usual words. A button without an action closes the dialog; an action that is given must do
    /// that itself. The negative button is there only with an action.
    void Setup(const std::string& message, const std::string& headline, const std::string& positiveString = {},
               std::function<void()> positiveAction = {}, const std::string& negativeString = {},
               std::function<void()> negativeAction = {});

    void SetupSample() override;

    void OnPositiveButtonClicked() { Answer(m_positiveAction); }
    void OnNegativeButtonClicked() { Answer(m_negativeAction); }

private:
    void Answer(std::function<void()> action);

    Handle<Button> m_positiveButton;
    Handle<Label> m_positiveText;
    Handle<Button> m_negativeButton;
    Handle<Label> m_negativeText;
    Handle<Label> m_messageText;
    std::function<void()> m_positiveAction;
    std::function<void()> m_negativeAction;
};

} // namespace Velmor
