/*
 * Writes a time span as text and reads it back, with the sign handled apart from the digits.
 */
#include "core/time/TimeSpan.h"

#include <fmt/format.h>

#include "core/time/TimeScanner.h"

namespace Velmor {

std::string TimeSpan::ToString() const {
    if (m_ticks < 0) {
        // The negation cannot overflow, because no span holds INT64_MIN.
        return "-" + (-*this).ToString();
    }
    const int64_t fraction = m_ticks % TicksPerSecond;
    return fmt::format("{}{:02}:{:02}:{:02}{}", Days() > 0 ? fmt::format("{}.", Days()) : "", Hours(), Minutes(),
                       Seconds(), fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeScanner scanner(text);
    const bool negative = scanner.Skip('-');
    int days = 0;
    int hours = scanner.Digits(1, 8);
    if (scanner.Skip('.')) {
        // The first number is taken for hours until a '.' follows it: in "1.02:03:04" the 1 moves
        // to the days and 02 becomes the hours.
        days = std::exchange(hours, scanner.Digits(2, 2));
    }
    const int minutes = scanner.TwoDigitsAfter(':');
    const int seconds = scanner.TwoDigitsAfter(':');
    const TimeSpan span = FromDays(days) + FromHours(hours) + FromSeconds(minutes * 60 + seconds) + scanner.Fraction();
    // "36:00:00" is refused here; it has to be written "1.12:00:00".
    TimeScanner::Require(scanner.AtEnd() && hours < 24 && minutes < 60 && seconds < 60);
    return negative ? -span : span;
}

} // namespace Velmor
