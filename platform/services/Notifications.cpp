/*
 * Keeps notifications in a list in memory. Nothing moves an entry from scheduled to delivered:
 * Status and Scheduled both compare its fire time with the local clock when they are asked. A
 * delivered entry therefore stays in the list until it is cancelled or replaced.
 */
#include "platform/services/Notifications.h"

#include "core/Lists.h"
#include "core/time/Clock.h"

namespace Velmor {
namespace {

bool IsPending(const Notification& notification) {
    // Strictly later, so a notification whose fire time equals the present moment already counts
    // as delivered.
    return notification.fireTime > Clock::Current().LocalNow();
}

class LocalNotifications final : public Notifications {
public:
    bool HasChannel(const std::string& id) const override { return Contains(m_channelIds, id); }
    void RegisterChannel(NotificationChannel channel) override { m_channelIds.push_back(std::move(channel.id)); }

    NotificationStatus Status(int id) const override {
        const auto found = std::ranges::find(m_notifications, id, &Notification::id);
        if (found == m_notifications.end()) {
            return NotificationStatus::Unknown;
        }
        return IsPending(*found) ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
    }
    std::vector<Notification> Scheduled() const override { return Where(m_notifications, IsPending); }
    void Schedule(Notification notification) override {
        // Dropping the old entry first keeps ids unique, so the search in Status has at most one
        // match.
        Cancel(notification.id);
        m_notifications.push_back(std::move(notification));
    }
    void Cancel(int id) override {
        std::erase_if(m_notifications, [id](const Notification& notification) { return notification.id == id; });
    }
    void CancelAll() override { m_notifications.clear(); }

private:
    std::vector<std::string> m_channelIds;
    std::vector<Notification> m_notifications;
};

} // namespace

Ref<Notifications> Notifications::MakeLocal() {
    return MakeRef<LocalNotifications>();
}

} // namespace Velmor
