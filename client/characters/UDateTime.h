#pragma once

#include "core/time/DateTime.h"

namespace Velmor {

/// A date and time in UTC, as a designer sets it.
struct UDateTime {
    UDateTime() = default;
    explicit UDateTime(DateTime time);
    UDateTime(int year, int month, int day, int hour, int minute, int second);

    /// Reads a time of day, "08:30" or "08:30:15", or a whole date and time, "2025-03-10T08:30:00".
    static UDateTime Parse(std::string_view text);
    std::string ToString() const { return ToDateTime().ToString(); }
    /// Throws for a date or a time of day that does not exist.
    DateTime ToDateTime() const { return DateTime::Utc(m_year, m_month, m_day, m_hour, m_minute, m_second); }

    int m_day = 1;
    int m_month = 1;
    int m_year = 1;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};

} // namespace Velmor
