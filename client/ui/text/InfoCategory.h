#pragma once

#include "core/Enums.h"

namespace Velmor {

/// The chapters of the game's help.
enum class InfoCategory { Merge, Orders, Crafting, Investment, ShopBuilding, Avatar, Misc };
BOOST_DESCRIBE_ENUM(InfoCategory, Merge, Orders, Crafting, Investment, ShopBuilding, Avatar, Misc)

} // namespace Velmor
