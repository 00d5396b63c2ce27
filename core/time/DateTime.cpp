/*
 * Turns tick counts into calendar dates and ISO text, and back. The calendar work is left to
 * std::chrono, whose days count from 1970, so UnixEpochDays is taken off or added wherever the two
 * meet. Utc and Parse both build their ticks in TicksOf, which gives none for an impossible date,
 * and each turns that into its own exception.
 */
#include "core/time/DateTime.h"

#include <chrono>
#include <optional>

#include "core/time/TimeScanner.h"

namespace Velmor {
namespace {

// The division leaves no remainder: 719,162 days from 0001-01-01 to 1970-01-01.
constexpr int64_t UnixEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

std::chrono::year_month_day CalendarDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay - UnixEpochDays));
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // These ranges are tested first because std::chrono's month and day hold only small numbers
    // and would not keep a larger one intact.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Catches the days that a given month lacks: 2023-02-29 passes the ranges above but fails
    // here.
    if (!date.ok()) {
        return std::nullopt;
    }
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDays;
    return days * TimeSpan::TicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

/// "Z", "+hh", "+hhmm" or "+hh:mm"; none when the text ends without a zone.
std::optional<TimeSpan> ScanOffset(TimeScanner& scanner) {
    if (scanner.AtEnd()) {
        return std::nullopt;
    }
    if (scanner.Skip('Z')) {
        return TimeSpan::Zero();
    }
    const bool behind = scanner.Skip('-');
    TimeScanner::Require(behind || scanner.Skip('+'));
    const int hours = scanner.Digits(2, 2);
    // Whatever follows the hours must be two digits of minutes, so "+02" gives 0 minutes while
    // "+02:" throws.
    const int minutes = scanner.Skip(':') || !scanner.AtEnd() ? scanner.Digits(2, 2) : 0;
    TimeScanner::Require(hours < 24 && minutes < 60);
    // "-0530" gives -(5 * 60 + 30) = -330 minutes.
    return TimeSpan::FromMinutes((hours * 60 + minutes) * (behind ? -1 : 1));
}

} // namespace

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) {
        throw ArgumentOutOfRangeException("There is no such date and time.");
    }
    return {*ticks, DateTimeKind::Utc};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

std::string DateTime::ToString() const {
    // A save holds thousands of times, so the digits are set by hand.
    std::string text = "0000-00-00T00:00:00.0000000Z";
    // Writes the digits backwards from just before `end`, and the zeros already in the text serve
    // as padding: put(7, 3) changes only the second digit of the month, which gives "03".
    const auto put = [&](size_t end, int64_t number) {
        for (; number > 0; number /= 10) {
            text[--end] = static_cast<char>('0' + number % 10);
        }
    };
    const std::chrono::year_month_day date = CalendarDate(*this);
    put(4, static_cast<int>(date.year()));
    put(7, static_cast<unsigned>(date.month()));
    put(10, static_cast<unsigned>(date.day()));
    put(13, Hour());
    put(16, Minute());
    put(19, Second());
    put(27, m_ticks % TimeSpan::TicksPerSecond);

    // ".2500000Z" is cut after the 5. Without a fraction the search stops at the '.', which is
    // dropped too and keeps the zeros of the seconds from being trimmed.
    const size_t last = text.find_last_not_of("0Z");
    text.resize(text[last] == '.' ? last : last + 1);
    if (m_kind == DateTimeKind::Utc) {
        text += 'Z';
    }
    return text;
}

DateTime DateTime::Parse(std::string_view text) {
    TimeScanner scanner(text);
    const int year = scanner.Digits(4, 4);
    const int month = scanner.TwoDigitsAfter('-');
    const int day = scanner.TwoDigitsAfter('-');
    const bool hasTime = !scanner.AtEnd();
    const int hour = hasTime ? scanner.TwoDigitsAfter('T') : 0;
    const int minute = hasTime ? scanner.TwoDigitsAfter(':') : 0;
    const int second = hasTime ? scanner.TwoDigitsAfter(':') : 0;
    // After a date alone nothing is left to read, so the fraction is zero and there is no offset.
    const TimeSpan fraction = scanner.Fraction();
    const std::optional<TimeSpan> offset = ScanOffset(scanner);
    const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    // Must come before `*ticks` is read below, and also refuses text left over after the zone.
    TimeScanner::Require(ticks && scanner.AtEnd());

    const DateTime written = DateTime(*ticks, DateTimeKind::Unspecified) + fraction;
    // The text gives the wall time of its zone, so the offset is subtracted: 12:00+02:00 becomes
    // 10:00 UTC.
    return offset ? (written - *offset).WithKind(DateTimeKind::Utc) : written;
}

} // namespace Velmor
