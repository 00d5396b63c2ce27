/*
 * Registers the authored parts of a filter level, each of them optional; its options and functions
 * are not registered here.
 */
#include "client/ui/lists/MenuFilterGroup.h"

#include "client/ui/lists/MenuFilterButton.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void MenuFilterGroup<>::Describe(Type<MenuFilterGroup>& type) {
    type.OptionalField("m_filterButtonTemplate", &MenuFilterGroup::m_filterButtonTemplate)
        .OptionalField("m_buttonsParent", &MenuFilterGroup::m_buttonsParent)
        .OptionalField("m_buttons", &MenuFilterGroup::m_buttons);
}

} // namespace Velmor
