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
    Ref<Object> subscriber;
};

const PerRun<TimeUnits> Units;

std::string Part(int count, const std::string& unit) {
    return Format("{0}{1} ", count, unit);
}

std::string PartIfAny(int count, const std::string& unit) {
    return count > 0 ? Part(count, unit) : "";
}

} // namespace

std::string& TimeSpanUtilities::DaySuffix() {
    return Units->day;
}

std::string& TimeSpanUtilities::HourSuffix() {
    return Units->hour;
}

std::string& TimeSpanUtilities::MinuteSuffix() {
    return Units->minute;
}

std::string& TimeSpanUtilities::SecondSuffix() {
    return Units->second;
}

void TimeSpanUtilities::UpdateTimeSpanSuffixes(const std::string& oldLanguage, const std::string& newLanguage) {
    if (oldLanguage != newLanguage) {
        Units->day = DayText();
        Units->hour = HourText();
        Units->minute = MinuteText();
        Units->second = SecondText();
    }
}

void TimeSpanUtilities::Listen() {
    Units->subscriber = MakeRef<Object>();
    Localization::OnLanguageChanged->Add(Units->subscriber.Get(), UpdateTimeSpanSuffixes);
}

std::string TimeSpanExtensions::GetDisplayString(TimeSpan ts, bool forceSeconds) {
    const bool showsSeconds =
        (forceSeconds && ts.Seconds() > 0) || (ts.Hours() <= 0 && (ts.Seconds() > 0 || ts.Minutes() <= 0));
    return PartIfAny(ts.Days(), Units->day) + PartIfAny(ts.Hours(), Units->hour) +
           PartIfAny(ts.Minutes(), Units->minute) + (showsSeconds ? Part(ts.Seconds(), Units->second) : "");
}

std::string TimeSpanExtensions::GetDisplayString2Units(TimeSpan ts) {
    if (ts.Days() > 0) {
        return Part(ts.Days(), Units->day) + PartIfAny(ts.Hours(), Units->hour);
    }
    if (ts.Hours() > 0) {
        return Part(ts.Hours(), Units->hour) + PartIfAny(ts.Minutes(), Units->minute);
    }
    return PartIfAny(ts.Minutes(), Units->minute) + PartIfAny(ts.Seconds(), Units->second);
}

} // namespace Velmor
