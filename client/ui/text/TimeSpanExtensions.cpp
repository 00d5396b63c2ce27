/*
 * Writes durations as numbers followed by the units of the current language. The units lie in one
 * shared state, which UpdateTimeSpanSuffixes fills and both display functions read. Listen ties
 * that refresh to the language event, and until a refresh has run the units read "null".
 */
#include "client/ui/text/TimeSpanExtensions.h"

#include "client/ui/text/CatalogueText.h"
#include "client/ui/text/Localization.h"

namespace Velmor {
namespace {

const CatalogueText<> DayText{"General", "time_daySuffix"};
const CatalogueText<> HourText{"General", "time_hourSuffix"};
const CatalogueText<> MinuteText{"General", "time_minuteSuffix"};
const CatalogueText<> SecondText{"General", "time_secondSuffix"};

struct TimeUnits {
    std::string day = "null";
    std::string hour = "null";
    std::string minute = "null";
    std::string second = "null";
    // Stands in as the subscriber, since the handler is a free function without an object of its
    // own.
    Ref<Object> subscriber;
};

PerRun<TimeUnits> s_units;

std::string Part(int count, const std::string& unit) {
    return Format("{0}{1} ", count, unit);
}

std::string PartIfAny(int count, const std::string& unit) {
    return count > 0 ? Part(count, unit) : "";
}

} // namespace

// This is the stored string itself, so a caller that assigns to it changes the displays until the
// next refresh.
std::string& TimeSpanUtilities::DaySuffix() {
    return s_units->day;
}

std::string& TimeSpanUtilities::HourSuffix() {
    return s_units->hour;
}

std::string& TimeSpanUtilities::MinuteSuffix() {
    return s_units->minute;
}

std::string& TimeSpanUtilities::SecondSuffix() {
    return s_units->second;
}

void TimeSpanUtilities::UpdateTimeSpanSuffixes(const std::string& oldLanguage, const std::string& newLanguage) {
    // Two equal names leave the units as they are, even if they still read "null".
    if (oldLanguage != newLanguage) {
        s_units->day = DayText();
        s_units->hour = HourText();
        s_units->minute = MinuteText();
        s_units->second = SecondText();
    }
}

void TimeSpanUtilities::Listen() {
    s_units->subscriber = MakeRef<Object>();
    Localization::OnLanguageChanged->Add(s_units->subscriber.Get(), UpdateTimeSpanSuffixes);
}

std::string TimeSpanExtensions::GetDisplayString(TimeSpan ts, bool forceSeconds) {
    // Without force, seconds need an hour part of 0, and then either seconds to show or no
    // minutes. So 5 minutes sharp give "5m ", and no time at all gives "0s " instead of nothing.
    const bool showsSeconds =
        (forceSeconds && ts.Seconds() > 0) || (ts.Hours() <= 0 && (ts.Seconds() > 0 || ts.Minutes() <= 0));
    return PartIfAny(ts.Days(), s_units->day) + PartIfAny(ts.Hours(), s_units->hour) +
           PartIfAny(ts.Minutes(), s_units->minute) + (showsSeconds ? Part(ts.Seconds(), s_units->second) : "");
}

// Smaller parts are cut, not rounded, and a zero in second place is not replaced by the next unit:
// 1 day, 0 hours and 59 minutes show the day alone.
std::string TimeSpanExtensions::GetDisplayString2Units(TimeSpan ts) {
    if (ts.Days() > 0) {
        return Part(ts.Days(), s_units->day) + PartIfAny(ts.Hours(), s_units->hour);
    }
    if (ts.Hours() > 0) {
        return Part(ts.Hours(), s_units->hour) + PartIfAny(ts.Minutes(), s_units->minute);
    }
    return PartIfAny(ts.Minutes(), s_units->minute) + PartIfAny(ts.Seconds(), s_units->second);
}

} // namespace Velmor
