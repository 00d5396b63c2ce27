/*
 * Turns amounts into the short texts that the resource displays show.
 */
#include "client/ui/resources/ResourceTexts.h"

#include <array>

#include "core/Format.h"

namespace Velmor {

std::string GroupThousands(int amount) {
    std::string text = ToText(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so places still to come keep their index: 1234567 is split at 4, then
    // at 1. Stopping above firstDigit keeps "-123" from becoming "- 123".
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3) {
        text.insert(place, " ");
    }
    return text;
}

std::string AbbreviateAmount(int amount) {
    constexpr std::array Abbreviations{"", "K", "M", "B", "T"};
    size_t step = 0;
    // Cuts off the remainder without rounding: 1 999 999 gives "1 999K", and 999 999 stays whole.
    for (; amount >= 1'000'000; ++step) {
        amount /= 1000;
    }
    return GroupThousands(std::max(0, amount)) + Abbreviations.at(step);
}

std::string IconAndAmount(std::string_view spriteName, int amount) {
    return Format("<sprite name={0}> {1}", spriteName, amount);
}

} // namespace Velmor
