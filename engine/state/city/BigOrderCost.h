#pragma once

#include <optional>

#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

struct BatchOrdersData;

/// Draws what one big order of the group asks for: the higher the tier, the smaller the amount. Gives nothing when no
/// recipe fits any of the group's definers.
std::optional<ResourceAmount> DrawBigOrderCost(const BatchOrdersData& group);

} // namespace Velmor
