/*
 * Carries out a button's click: OnAnyClick is raised first, then come the calls wired in the
 * template, then the handlers added by code. The wired calls are copied into the click event after
 * reading.
 */
#include "platform/ui/controls/Button.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void ClickEvent::Invoke() const {
    calls.Invoke();
    Raise();
}

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().Field("click", &Button::m_wiredCalls).AfterRead([](Button& button) {
        button.m_click->calls = button.m_wiredCalls;
    });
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
