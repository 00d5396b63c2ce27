/*
 * Names an entry's object after its item, always starting from the name it had first, so suffixes
 * don't pile up on reuse.
 */
#include "client/ui/lists/MenuItemDisplay.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void MenuItemDisplay<>::Describe(Type<MenuItemDisplay>& type) {
    type.Base<Component>().Operation("OnButtonClicked", &MenuItemDisplay::OnButtonClicked);
}

void MenuItemDisplay<>::NameAfterItem() {
    if (!m_originalName) {
        m_originalName = Owner()->Name();
    }
    Owner()->SetName(*m_originalName + " " + ObjectNameSuffix());
}

} // namespace Velmor
