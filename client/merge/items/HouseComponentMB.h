#pragma once

#include "client/merge/items/GridItemMB.h"

namespace Velmor {

/// The view for a piece of a house. No design class names it: such pieces need nothing beyond the plain view.
class HouseComponentMB final : public GridItemMB {
public:
    static void Describe(Type<HouseComponentMB>& type);
};

} // namespace Velmor
