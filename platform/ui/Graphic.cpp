/*
 * Registers a graphic's colour and touchability, and stores the tint and grey flag that are laid
 * over the colour when it is drawn.
 */
#include "platform/ui/Graphic.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Widget>().Field("color", &Graphic::m_color).Field("touchable", &Graphic::m_touchable);
}

void Graphic::SetStateLook(Color tint, bool grey) {
    m_stateTint = tint;
    m_greyed = grey;
}

void Touchable::Describe(Type<Touchable>& type) {
    type.Base<Graphic>();
}

} // namespace Velmor
