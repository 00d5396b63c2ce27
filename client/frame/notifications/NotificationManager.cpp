/*
 * Turns a notification type and a local time into one reminder on the device, and withdraws
 * reminders once they no longer apply. Losing focus hands over to KettlewickNotificationScheduler,
 * while starting up, regaining focus or switching the setting off cancels everything.
 * SendNotification checks the player's setting before the internal helper registers the channel
 * and schedules. No list of reminders is kept here: the device holds them, keyed by the number of
 * the type.
 */
#include "client/frame/notifications/NotificationManager.h"

#include "client/frame/notifications/KettlewickNotificationScheduler.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/text/Localization.h"
#include "core/Format.h"
#include "core/Type.h"
#include "platform/scene/Log.h"
#include "platform/services/Notifications.h"
#include "platform/services/Service.h"

namespace Velmor {
namespace {

// Used only while the channel is being registered, so a new value does not reach a device on which
// the channel already exists.
constexpr int DefaultImportance = 3;

Notifications& Device() {
    return Service<Notifications>::Get();
}

void LogNotificationAction(const std::string& message, std::string_view context = "General") {
    Log::Info(Format("[VELMOR] NotificationManager.{0} | {1}", context, message));
}

// Runs before each scheduling, because the reminder names this channel and Android does not show a
// notification whose channel is missing. Once the channel exists, the call ends after the lookup.
void RegisterNotificationChannel() {
    const std::string id = NotificationManager::AndroidNotificationChannelID;
    if (!Device().HasChannel(id)) {
        Device().RegisterChannel({id, "GameplayNotifications", "Gameplay Notifications", DefaultImportance});
        LogNotificationAction("Registered AndroidNotificationChannel with Id " + id, "Android");
    }
}

void SendNotificationInternal(NotificationType type, DateTime time) {
    RegisterNotificationChannel();
    const int id = static_cast<int>(type);
    const std::string name(EnumName(type));
    // Read before anything changes, since both the removal and the wording of the log depend on
    // it. WorkerFinished, for example, has id 2 and the text key "notif_WorkerFinished".
    const NotificationStatus status = Device().Status(id);
    // Only a reminder that was already delivered is cancelled first. One still waiting is
    // scheduled again under the same id.
    if (status == NotificationStatus::Delivered) {
        NotificationManager::RemoveNotification(type);
    }
    Device().Schedule({.id = id,
                       .channelId = NotificationManager::AndroidNotificationChannelID,
                       .text = Localization::GetString(Localization::GENERAL_SHEET, "notif_" + name),
                       .smallIcon = NotificationManager::AndroidNotificationSmallIconID,
                       .largeIcon = NotificationManager::AndroidNotificationLargeIconID,
                       .fireTime = time,
                       .sortKey = name});
    const char* action = status == NotificationStatus::Scheduled ? "UpdateScheduledNotification" : "SendNotification";
    LogNotificationAction(Format("{0} with id {1}", action, id), "Android");
}

} // namespace

void NotificationManager::Describe(Type<NotificationManager>& type) {
    type.Base<Component>();
}

void NotificationManager::Init() {
    ClearAllNotifications();
    PlayerSettings::OnGameplayNotificationEnabledUpdate->Add(this, &NotificationManager::OnSettingChanged);
}

// Switching the setting on schedules nothing by itself; the scheduler is next asked when the game
// loses focus.
void NotificationManager::OnSettingChanged() {
    if (!PlayerSettings::GameplayNotificationsEnabled()) {
        ClearAllNotifications();
    }
}

void NotificationManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        ClearAllNotifications();
    } else {
        KettlewickNotificationScheduler::SendRelevantNotifications();
    }
}

void NotificationManager::SendNotification(NotificationType type, DateTime time) {
    // Without the day, so the log cannot tell today's reminder from tomorrow's.
    const std::string timeText = fmt::format("{:02}:{:02}:{:02}", time.Hour(), time.Minute(), time.Second());
    if (!PlayerSettings::GameplayNotificationsEnabled()) {
        LogNotificationAction(
            Format("Notifications have been disabled, can't send notification of type {0} to fire at time {1}", type,
                   timeText));
        return;
    }
    SendNotificationInternal(type, time);
    LogNotificationAction(Format("Sent notification of type {0} to fire at time {1}", type, timeText));
}

void NotificationManager::RemoveNotification(NotificationType type) {
    const int id = static_cast<int>(type);
    Device().Cancel(id);
    LogNotificationAction(Format("CancelDisplayedNotification & CancelScheduledNotification with id {0}", id),
                          "Android");
    LogNotificationAction(Format("Removed notification of type {0}", type));
}

void NotificationManager::ClearAllNotifications() {
    Device().CancelAll();
    LogNotificationAction("Cleared all notifications");
}

} // namespace Velmor
