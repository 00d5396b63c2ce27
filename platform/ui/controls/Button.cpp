#include "platform/ui/controls/Button.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void ClickEvent::Invoke() const {
    calls.Invoke();
    Raise();
}

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().Property(
        "click", [](const Button& button) { return button.m_click->calls; },
        [](Button& button, Calls calls) { button.m_click->calls = std::move(calls); });
}

Button::Button() : Control(0.88f) {}

Ref<ClickEvent> Button::SwapClickEvent(Ref<ClickEvent> click) {
    return std::exchange(m_click, std::move(click));
}

void Button::OnClicked() {
    // A handler may swap the event out while it runs.
    const Ref<ClickEvent> click = m_click;
    OnAnyClick().Raise(*this);
    click->Invoke();
}

} // namespace Velmor
