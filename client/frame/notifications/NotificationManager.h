#pragma once

#include "client/frame/Singleton.h"
#include "client/frame/notifications/NotificationType.h"
#include "core/time/DateTime.h"

namespace Velmor {

/// Has the device remind the player while the game is in the background, and cancels it all when they return.
class NotificationManager final : public LazyLoadSingleton<NotificationManager> {
public:
    static constexpr const char* AndroidNotificationChannelID = "gameplay_notifs";
    static constexpr const char* AndroidNotificationLargeIconID = "notif_icon_large";
    static constexpr const char* AndroidNotificationSmallIconID = "notif_icon_small";

    static void Describe(Type<NotificationManager>& type);

    void Init();

    /// At that local time, unless the player has switched notifications off.
    static void SendNotification(NotificationType type, DateTime time);
    static void RemoveNotification(NotificationType type);
    static void ClearAllNotifications();

private:
    void OnApplicationFocus(bool hasFocus) override;
    void OnSettingChanged();
};

} // namespace Velmor
