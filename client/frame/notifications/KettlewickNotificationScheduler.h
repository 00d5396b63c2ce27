#pragma once

#include "client/frame/notifications/NotificationType.h"

/// Works out from the save when each reminder is due.
namespace Velmor::KettlewickNotificationScheduler {

/// Does nothing before a save is loaded, or while notifications are switched off.
void SendRelevantNotifications();
/// Unless its blocking mission is still open, or there is nothing to remind of.
void ScheduleNotificationOfType(NotificationType type);

} // namespace Velmor::KettlewickNotificationScheduler
