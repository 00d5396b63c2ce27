#pragma once

#include <string>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace Velmor {

/// The icon-and-number texts of overlays, popups and buttons.
namespace OverlayTexts {

std::string Time(TimeSpan span);
std::string Minutes(float minutes);
/// Until then.
std::string TimeUntil(DateTime end);
std::string Gems(int amount);
std::string Energy(int amount);

} // namespace OverlayTexts

} // namespace Velmor
