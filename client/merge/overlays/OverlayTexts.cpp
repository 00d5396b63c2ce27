/*
 * Builds the short rich-text strings that labels show, each a sprite tag followed by a number or a
 * time; the spans all go through Time.
 */
#include "client/merge/overlays/OverlayTexts.h"

#include "client/ui/text/TimeSpanExtensions.h"
#include "core/Format.h"
#include "engine/base/TimeWrapper.h"

namespace Velmor {

std::string OverlayTexts::Time(TimeSpan span) {
    return "<sprite name=\"time\"> " + TimeSpanExtensions::GetDisplayString(span);
}

std::string OverlayTexts::Minutes(float minutes) {
    return Time(TimeSpan::FromMinutes(minutes));
}

// Measured at the call, so a countdown has to ask again on each tick.
std::string OverlayTexts::TimeUntil(DateTime end) {
    return Time(end - TimeWrapper::UtcNow());
}

std::string OverlayTexts::Gems(int amount) {
    return Format("<sprite name=\"gem\"> {0}", amount);
}

std::string OverlayTexts::Energy(int amount) {
    return Format("<sprite name=\"energy\"> {0}", amount);
}

} // namespace Velmor
