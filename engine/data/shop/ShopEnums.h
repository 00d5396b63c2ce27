#pragma once

#include "core/Enums.h"

namespace Velmor {

/// A quarter-turn, or a side of a tile. On the shop grid `Up` is +y and `Right` is +x.
enum class ShopOrientation { Up, Right, Down, Left };
BOOST_DESCRIBE_ENUM(ShopOrientation, Up, Right, Down, Left)

enum class ShopState { Unlocked, Hidden };
BOOST_DESCRIBE_ENUM(ShopState, Unlocked, Hidden)

enum class FurnitureType {
    None = 0,
    ContainerArcana = 1,
    ContainerAlchemy = 2,
    ContainerTrinket = 3,
    ContainerMaterial = 4,
    WorkbenchArcana = 10,
    WorkbenchAlchemy = 11,
    WorkbenchTrinket = 12,
};
BOOST_DESCRIBE_ENUM(FurnitureType, None, ContainerArcana, ContainerAlchemy, ContainerTrinket, ContainerMaterial,
                    WorkbenchArcana, WorkbenchAlchemy, WorkbenchTrinket)

enum class ShopLevelRequirement { None = 0, Prestige = 1, Carpenter = 2, Player = 4 };
BOOST_DESCRIBE_ENUM(ShopLevelRequirement, None, Prestige, Carpenter, Player)

/// The grid of the shop that an object goes to.
enum class PlaceableType { None, Module, Carpet, Wall, MainFloor, Outdoor };
BOOST_DESCRIBE_ENUM(PlaceableType, None, Module, Carpet, Wall, MainFloor, Outdoor)

namespace ContainerTypeHelpers {

constexpr bool IsNone(FurnitureType type) {
    return type == FurnitureType::None;
}

constexpr bool IsWorkbench(FurnitureType type) {
    return type >= FurnitureType::WorkbenchArcana;
}

constexpr bool IsContainer(FurnitureType type) {
    return !IsNone(type) && !IsWorkbench(type);
}

} // namespace ContainerTypeHelpers

} // namespace Velmor
