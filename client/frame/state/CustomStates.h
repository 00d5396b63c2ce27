#pragma once

#include <string>

#include "core/Format.h"

/// The states that are not the name of a class.
namespace Velmor::CustomStates {

/// A dragged item pushes the board's camera.
inline constexpr const char* MERGE_DRAG_MODE = "MERGE_DRAG_MODE";
inline constexpr const char* MERGE_DELETE_MODE = "MERGE_DELETE_MODE";
inline constexpr const char* EDITING_WALLPAPER = "EDITING_WALLPAPER";
inline constexpr const char* EDITING_MODULE = "EDITING_MODULE";
inline constexpr const char* INVESTMENT_INFO = "INVESTMENT_INFO";
inline constexpr const char* INVESTMENT_BATCHORDER = "INVESTMENT_BATCHORDER";

/// The menu of that InvestmentBuildingType is open.
template <class BuildingType>
std::string InvestmentBuildingTypeString(BuildingType type) {
    return Format("MENU_{0}", type);
}

} // namespace Velmor::CustomStates
