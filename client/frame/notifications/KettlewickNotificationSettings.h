#pragma once

#include "client/frame/Singleton.h"
#include "client/frame/notifications/NotificationType.h"

namespace Velmor {

class MissionDescription;

struct NotificationSetting {
    static void Describe(Type<NotificationSetting>& type);

    NotificationType m_notificationType = NotificationType::NONE;
    /// The name of the mission before whose completion this kind is not used.
    std::string m_blockingMission;
};

/// What is worth a reminder, and from when on.
class KettlewickNotificationSettings final : public SingletonAsset<KettlewickNotificationSettings> {
public:
    static void Describe(Type<KettlewickNotificationSettings>& type);

    /// None if nothing blocks the kind.
    Ptr<const MissionDescription> GetBlockingMission(NotificationType type) const;

    // What is done sooner than this is not announced.
    double m_workerMinimumMinutesLeft = 30;
    double m_energyRefillMinimumMinutesLeft = 30;
    std::vector<NotificationSetting> m_notificationSettings;
};

} // namespace Velmor
