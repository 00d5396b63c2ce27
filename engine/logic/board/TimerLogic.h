#pragma once

#include "core/Pointers.h"
#include "core/time/DateTime.h"

namespace Velmor {
class AdReward;
class GridItem;
class WorkManager;
} // namespace Velmor

/// What builds, harvests and crafts ask of their timers.
namespace Velmor::TimerLogic {

/// The last seconds of a timer, which can be skipped for free.
inline constexpr float FREE_SPEEDUP_THRESHOLD = 30.5f;
/// In minutes. A timer shorter than this is simply waited out.
inline constexpr float NO_FREE_TIMER_MIN = 0.034f;

/// In seconds, and negative once the time has passed.
double TimeLeft(DateTime time);
bool IsFreeTime(DateTime time, float freeSeconds = FREE_SPEEDUP_THRESHOLD);
/// With the server's allowance for a client whose clock runs ahead.
bool IsFreeTimeServer(DateTime time);
bool IsFreeTimeAllowed(float totalTimeMinutes, DateTime completeTime);
/// The time, earlier by the reward's minutes.
DateTime ShortenedByAd(DateTime time, Ptr<const AdReward> adReward);
/// The same for the build or harvest of an item, whose worker is freed that much earlier.
void ShortenWorkByAd(Ptr<const GridItem> item, DateTime& completionTime, Ptr<const AdReward> adReward,
                     WorkManager& workManager);

} // namespace Velmor::TimerLogic
