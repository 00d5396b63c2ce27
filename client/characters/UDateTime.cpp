/*
 * Splits a time into separate calendar fields, and reads them from text.
 */
#include "client/characters/UDateTime.h"

#include "core/Text.h"

namespace Velmor {

UDateTime::UDateTime(DateTime time)
    : UDateTime(time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()) {}

UDateTime::UDateTime(int year, int month, int day, int hour, int minute, int second)
    : m_day(day), m_month(month), m_year(year), m_hour(hour), m_minute(minute), m_second(second) {}

UDateTime UDateTime::Parse(std::string_view text) {
    const std::vector<std::string_view> clock = Split(text, ':');
    // A full date such as "2025-03-10T08:30:00" also splits into three parts at its colons, so the
    // dash tells it apart.
    if (HasSubstring(text, "-") || clock.size() < 2 || clock.size() > 3) {
        return UDateTime(DateTime::Parse(text));
    }
    // Missing seconds count as 0: "08:30" becomes 08:30:00 on the first day of year 1.
    const auto number = [&](size_t index) { return index < clock.size() ? Velmor::Parse<int>(clock[index]) : 0; };
    return UDateTime(DateTime::Utc(1, 1, 1, number(0), number(1), number(2)));
}

} // namespace Velmor
