/*
 * Describes a view that adds nothing to its base, GridItemMB.
 */
#include "client/merge/items/HouseComponentMB.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void HouseComponentMB::Describe(Type<HouseComponentMB>& type) {
    type.Base<GridItemMB>();
}

} // namespace Velmor
