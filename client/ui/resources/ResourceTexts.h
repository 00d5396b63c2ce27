#pragma once

#include <string>
#include <string_view>

namespace Velmor {

/// "1 234 567"
std::string GroupThousands(int amount);
/// From a million on, in thousands or millions: "1 234K". Nothing is less than "0".
std::string AbbreviateAmount(int amount);
/// The inline picture of that name, a blank and the amount.
std::string IconAndAmount(std::string_view spriteName, int amount);

} // namespace Velmor
