#pragma once

#include <string>

#include "core/time/TimeSpan.h"

namespace Velmor {

/// The units of the current language. Each reads "null" until the first refresh.
namespace TimeSpanUtilities {

std::string& DaySuffix();
std::string& HourSuffix();
std::string& MinuteSuffix();
std::string& SecondSuffix();

/// Reads them again, unless the two languages are the same.
void UpdateTimeSpanSuffixes(const std::string& oldLanguage, const std::string& newLanguage);
/// Has them follow every switch of language in this run.
void Listen();

} // namespace TimeSpanUtilities

/// Durations as countdowns show them. Every unit is followed by a blank, the last one too.
namespace TimeSpanExtensions {

/// "2h 5m ", "5m 30s ", "0s ". From an hour on, seconds are shown only if they are forced.
std::string GetDisplayString(TimeSpan ts, bool forceSeconds = false);
/// At most the two largest units. Nothing for no time.
std::string GetDisplayString2Units(TimeSpan ts);

} // namespace TimeSpanExtensions

} // namespace Velmor
