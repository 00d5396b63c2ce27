/*
 * Registers the wallpaper frame as a Component, listing no fields of its own.
 */
#include "client/shop/skins/WallSelectorMB.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void WallSelectorMB::Describe(Type<WallSelectorMB>& type) {
    type.Base<Component>();
}

} // namespace Velmor
