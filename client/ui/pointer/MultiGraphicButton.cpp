/*
 * Adds the list of graphics to the fields that Button describes for itself.
 */
#include "client/ui/pointer/MultiGraphicButton.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void MultiGraphicButton::Describe(Type<MultiGraphicButton>& type) {
    type.Base<Button>().Field("m_graphics", &MultiGraphicButton::m_graphics);
}

} // namespace Velmor
