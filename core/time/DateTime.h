#pragma once

#include "core/time/TimeSpan.h"

namespace Velmor {

/// A time on the device's own wall clock is `Unspecified`.
enum class DateTimeKind : uint8_t { Unspecified, Utc };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// An instant from year 1 to 9999, in ticks of 100 ns. Times compare by their ticks, whatever their kinds, and
/// arithmetic stops at the ends of the range.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// 0001-01-01T00:00:00, of no kind.
    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind)
        : m_ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)), m_kind(kind) {}
    /// Throws for a date or a time of day that does not exist.
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    constexpr DateTime WithKind(DateTimeKind kind) const { return {m_ticks, kind}; }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_ticks % TimeSpan::TicksPerDay); }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr DayOfWeek Weekday() const { return static_cast<DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }

    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    constexpr DateTime operator+(TimeSpan span) const { return {SaturatingAdd(m_ticks, span.Ticks()), m_kind}; }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_ticks - other.m_ticks); }
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

    /// ISO 8601: up to seven digits of fraction without trailing zeros, and "Z" for UTC.
    std::string ToString() const;
    /// Reads the same, and a date alone. A time with an offset becomes UTC.
    static DateTime Parse(std::string_view text);

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

} // namespace Velmor
