/*
 * Turns the state of the save into due times for reminders. A mission that is still open can hold
 * a type back; otherwise the time left is worked out by a rule for that type, added to the local
 * time and passed to NotificationManager. An empty time left means that nothing is scheduled. Only
 * SendRelevantNotifications checks that the save is loaded, so a direct caller of
 * ScheduleNotificationOfType must see to that.
 */
#include "client/frame/notifications/KettlewickNotificationScheduler.h"

#include "client/frame/notifications/KettlewickNotificationSettings.h"
#include "client/frame/notifications/NotificationManager.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "core/time/Clock.h"
#include "engine/logic/board/FreeEnergyScratchLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/resources/WorkerInfo.h"

namespace Velmor::KettlewickNotificationScheduler {
namespace {

/// None if there is nothing to remind of.
using TimeLeft = std::optional<TimeSpan>;

const KettlewickNotificationSettings& Settings() {
    return *KettlewickNotificationSettings::Instance();
}

// Divides the missing energy by the rate: 30 missing at 0.5 a minute gives 60 minutes. Full energy
// or a rate of zero gives none, which also keeps the division valid. A wait below the configured
// minimum gives none too.
TimeLeft UntilEnergyIsFull(const WorkManager& work) {
    const float missing = work.CurrentMaxEnergy() - work.CurrentEnergy();
    const float perMinute = work.CurrentEnergyPerMinute();
    if (missing <= 0 || perMinute <= 0) {
        return std::nullopt;
    }
    const double minutes = missing / perMinute;
    return minutes < Settings().m_energyRefillMinimumMinutesLeft ? TimeLeft() : TimeSpan::FromMinutes(minutes);
}

TimeLeft UntilWorkerFinishes(const WorkManager& work) {
    const TimeSpan minimum = TimeSpan::FromMinutes(Settings().m_workerMinimumMinutesLeft);
    TimeLeft earliest;
    for (const Ref<ActiveWorker>& worker : work.ActiveWorkers()) {
        const TimeSpan left = worker->infoExpiration - TimeWrapper::UtcNow();
        // Workers at or below the minimum are passed over one by one: with a minimum of 10
        // minutes, and 5, 40 and 20 left, the result is 20.
        if (left > minimum) {
            // For the first worker that counts, value_or compares its time with itself.
            earliest = std::min(left, earliest.value_or(left));
        }
    }
    return earliest;
}

TimeLeft UntilFreeTicket(const WorkManager& work) {
    // A ticket that can be opened already needs no reminder.
    if (FreeEnergyScratchLogic::CanOpenFreeEnergyScratch(work.freeEnergyScratchStates)) {
        return std::nullopt;
    }
    return FreeEnergyScratchLogic::NextTime(work.freeEnergyScratchStates) - TimeWrapper::UtcNow();
}

TimeLeft UntilDue(NotificationType type) {
    const WorkManager& work = *ResourceSaveData::Instance().workManager;
    switch (type) {
        case NotificationType::MergeEnergyIsFull: return UntilEnergyIsFull(work);
        case NotificationType::WorkerFinished: return UntilWorkerFinishes(work);
        case NotificationType::FreeScratchTicketAvailable: return UntilFreeTicket(work);
        // These three are fixed spans from the moment of scheduling and do not depend on the save.
        case NotificationType::ThreeDaysWithoutLoginIn: return TimeSpan::FromDays(3);
        case NotificationType::SevenDaysWithoutLoginIn: return TimeSpan::FromDays(7);
        case NotificationType::FourteenDaysWithoutLoginIn: return TimeSpan::FromDays(14);
        // A type without a rule above is never scheduled, so a new one needs its own case.
        default: return std::nullopt;
    }
}

} // namespace

void SendRelevantNotifications() {
    // The order matters: the setting is read only once the player settings are known to be loaded.
    if (!SaveManager::Loaded() || !PlayerSettings::Loaded() || !PlayerSettings::GameplayNotificationsEnabled()) {
        return;
    }
    for (const NotificationType type : EnumValues<NotificationType>) {
        ScheduleNotificationOfType(type);
    }
}

void ScheduleNotificationOfType(NotificationType type) {
    const Ptr<const MissionDescription> blocking = Settings().GetBlockingMission(type);
    if (blocking && !MissionSaveData::Instance().MissionContainer->IsMissionCompleted(blocking)) {
        return;
    }
    if (const TimeLeft left = UntilDue(type)) {
        // The time left is a plain length, so it can be added to the local time although it was
        // measured in UTC: 2 hours left at 18:00 gives 20:00.
        NotificationManager::SendNotification(type, Clock::Current().LocalNow() + *left);
    }
}

} // namespace Velmor::KettlewickNotificationScheduler
