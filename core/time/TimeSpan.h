/*
 * Wraps one signed tick count that the factories build, the operators combine and the accessors
 * take apart. The factories that take a double all end in FromMilliseconds, while sums and
 * differences end in FromTicks. Both keep the count from -INT64_MAX to INT64_MAX, and the negation
 * relies on that.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Numbers.h"

namespace Velmor {

/// A length of time in ticks of 100 ns. Arithmetic stops at the ends of the range.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    // INT64_MIN is raised by one, since its negation does not fit in 64 bits.
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(std::max(ticks, -INT64_MAX)); }
    // Rounded to whole milliseconds, which takes the noise out of single-precision design values.
    static constexpr TimeSpan FromMilliseconds(double milliseconds) {
        // The largest count of milliseconds whose product with TicksPerMillisecond still fits. The
        // clamp must therefore come before the multiplication.
        constexpr int64_t Limit = INT64_MAX / TicksPerMillisecond;
        // The half is added away from zero before the rest is cut off: 0.1f seconds arrives as
        // about 100.0000015 and gives 100, and -1.5 gives -2. Anything under half a millisecond
        // becomes zero, so finer spans need FromTicks.
        const int64_t whole = Saturate<int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5));
        return TimeSpan(std::clamp(whole, -Limit, Limit) * TicksPerMillisecond);
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static constexpr TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static constexpr TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    constexpr int64_t Ticks() const { return m_ticks; }
    // A double holds whole ticks exactly only up to 2^53, about 28 years; the totals of longer
    // spans may be rounded.
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }

    // The components of "d.hh:mm:ss.fff", each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    // Division and remainder both go toward zero, so -90 minutes gives -1 hour and -30 minutes,
    // and 36 hours gives 1 day and 12 hours.
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(SaturatingAdd(m_ticks, other.m_ticks)); }
    // Adding the negation lets a difference stop at the ends of the range as a sum does.
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    // Days and fraction may be absent. Throws FormatException for text of another form, or for
    // hours, minutes or seconds beyond their range.
    static TimeSpan Parse(std::string_view text);

private:
    // Takes the ticks unchecked, so it is private, and its callers must have bounded them already.
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}

    int64_t m_ticks = 0;
};

} // namespace Velmor
