/*
 * Measures timers against the current UTC time and moves them earlier for a watched ad. The
 * free-time tests build on TimeLeft, while ShortenWorkByAd writes the new time back before it
 * tells the work manager.
 */
#include "engine/logic/board/TimerLogic.h"

#include "engine/base/TimeWrapper.h"
#include "engine/data/buyables/AdReward.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::TimerLogic {

double TimeLeft(DateTime time) {
    return (time - TimeWrapper::UtcNow()).TotalSeconds();
}

bool IsFreeTime(DateTime time, float freeSeconds) {
    return TimeLeft(time) <= freeSeconds;
}

// Moving the time earlier widens the window: with a drift of 5 seconds, a timer with 35.5 seconds
// left would still pass.
bool IsFreeTimeServer(DateTime time) {
    return IsFreeTime(time.AddSeconds(-TimeWrapper::AllowedTimeDriftThresholdSeconds));
}

bool IsFreeTimeAllowed(float totalTimeMinutes, DateTime completeTime) {
    return TimeLeft(completeTime) <= 0 || totalTimeMinutes >= NO_FREE_TIMER_MIN;
}

// A negative reward counts as zero, so an ad cannot push a timer later.
DateTime ShortenedByAd(DateTime time, Ptr<const AdReward> adReward) {
    // Moved by any amount, an unset time would read as a timer that is due.
    return time == TimeWrapper::MinValue ? time : time.AddMinutes(-std::max(adReward->rewardValue, 0));
}

void ShortenWorkByAd(Ptr<const GridItem> item, DateTime& completionTime, Ptr<const AdReward> adReward,
                     WorkManager& workManager) {
    completionTime = ShortenedByAd(completionTime, adReward);
    if (completionTime <= TimeWrapper::UtcNow()) {
        workManager.ReturnWorkerGridItem(item);
    } else {
        workManager.UpdateWorkerGridItem(item, completionTime);
    }
}

} // namespace Velmor::TimerLogic
