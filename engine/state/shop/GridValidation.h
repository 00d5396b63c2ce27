#pragma once

#include "core/Enums.h"

namespace Velmor {

enum class GridValidationState { UNDEFINED, OK, ERROR };
BOOST_DESCRIBE_ENUM(GridValidationState, UNDEFINED, OK, ERROR)

constexpr GridValidationState ValidIf(bool sound) {
    return sound ? GridValidationState::OK : GridValidationState::ERROR;
}

/// The verdict on the shop's plan, as a whole and grid by grid.
struct ShopGridValidationResult {
    /// Sums the five grids up in `validationState`.
    void SetValidationState() {
        constexpr GridValidationState ok = GridValidationState::OK;
        validationState = ValidIf(moduleGridState == ok && carpetGridState == ok &&
                                  mainFloorShopObjectGridState == ok && wallGridState == ok && outdoorGridState == ok);
    }

    GridValidationState validationState = GridValidationState::UNDEFINED;
    GridValidationState moduleGridState = GridValidationState::UNDEFINED;
    GridValidationState carpetGridState = GridValidationState::UNDEFINED;
    GridValidationState mainFloorShopObjectGridState = GridValidationState::UNDEFINED;
    GridValidationState wallGridState = GridValidationState::UNDEFINED;
    GridValidationState outdoorGridState = GridValidationState::UNDEFINED;
};

} // namespace Velmor
