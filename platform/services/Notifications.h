#pragma once

#include <string>
#include <vector>

#include "core/Event.h"
#include "core/time/DateTime.h"

namespace Velmor {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

/// A message that the device shows at a given time, whether the game runs or not.
struct Notification {
    int id = 0;
    std::string channelId;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// In the device's local time.
    DateTime fireTime;
    int badgeNumber = 0;
    std::string sortKey;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// The device's notifications.
class Notifications {
public:
    /// Keeps the schedule while the game runs, and shows nothing.
    static Ref<Notifications> MakeLocal();

    virtual ~Notifications() = default;

    virtual bool HasChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(NotificationChannel channel) = 0;

    virtual NotificationStatus Status(int id) const = 0;
    /// Those that have not been shown yet.
    virtual std::vector<Notification> Scheduled() const = 0;
    /// Takes the place of a scheduled one with the same id.
    virtual void Schedule(Notification notification) = 0;
    /// Whether it is scheduled or on display.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    /// The device has a new address for push messages.
    Event<const std::string&> OnPushToken;
};

} // namespace Velmor
