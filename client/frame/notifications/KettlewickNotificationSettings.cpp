/*
 * Registers the authored reminder settings and finds the mission that holds back a type of
 * notification. The mission is authored as a string and looked up at each request.
 */
#include "client/frame/notifications/KettlewickNotificationSettings.h"

#include "engine/data/missions/MissionDescription.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void NotificationSetting::Describe(Type<NotificationSetting>& type) {
    type.Field("m_notificationType", &NotificationSetting::m_notificationType)
        .Field("m_blockingMission", &NotificationSetting::m_blockingMission);
}

void KettlewickNotificationSettings::Describe(Type<KettlewickNotificationSettings>& type) {
    using Settings = KettlewickNotificationSettings;
    type.Base<Component>()
        .Field("m_workerMinimumMinutesLeft", &Settings::m_workerMinimumMinutesLeft)
        .Field("m_energyRefillMinimumMinutesLeft", &Settings::m_energyRefillMinimumMinutesLeft)
        .Field("m_notificationSettings", &Settings::m_notificationSettings);
}

// The first entry for the type counts, and later duplicates are ignored. Null for a type without
// an entry tells the scheduler that no mission stands in the way, so a type needs an entry only if
// it is to be held back.
Ptr<const MissionDescription> KettlewickNotificationSettings::GetBlockingMission(NotificationType type) const {
    const auto setting = std::ranges::find(m_notificationSettings, type, &NotificationSetting::m_notificationType);
    if (setting == m_notificationSettings.end()) {
        return nullptr;
    }
    return MissionDescription::GetInstanceOrDefaultByString(setting->m_blockingMission);
}

} // namespace Velmor
