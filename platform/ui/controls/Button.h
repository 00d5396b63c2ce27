#pragma once

#include "platform/scene/Calls.h"
#include "platform/ui/controls/Control.h"

namespace Velmor {

/// All that a click on a button does: what its template wired, and then the handlers that code added.
struct ClickEvent : Event<> {
    void Invoke() const;
    /// Forgets the handlers that code added; the template's calls stay.
    using Event<>::Clear;

    Calls calls;
};

class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    Button();

    ClickEvent& OnClick() const { return *m_click; }
    /// Gives the button another click event, and returns the one that it had.
    Ref<ClickEvent> SwapClickEvent(Ref<ClickEvent> click);

protected:
    void OnClicked() override;

private:
    Calls m_wiredCalls;
    Ref<ClickEvent> m_click = MakeRef<ClickEvent>();
};

} // namespace Velmor
