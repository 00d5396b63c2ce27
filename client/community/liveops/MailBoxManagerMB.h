#pragma once

#include "client/frame/Singleton.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "engine/base/TimeWrapper.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class MailBoxState;

/// Fetches the player's mail when the save is in and every two hours while signed in, and tells the badge how many
/// mails are unread.
class MailBoxManagerMB final : public SingletonComponent<MailBoxManagerMB> {
public:
    /// With the number of unread mails.
    static inline PerRun<Event<int>> OnUpdateMailState;

    static void Describe(Type<MailBoxManagerMB>& type);

    /// Merges the server's mails into the save, and tells the badge.
    static void LoadMails();
    /// Tells the badge again, after a mail was read.
    static void MailRead();
    static int UnreadCount(const MailBoxState& state);

    void UpdateMailBoxState();

private:
    void OnInit() override;
    void OnDestroy() override;
    void InitialLoad();
    void OnTimerTick();

    DateTime m_lastUpdatePoll = TimeWrapper::MinValue;
    TimeSpan m_pollingIntervall = TimeSpan::FromHours(2);
};

} // namespace Velmor
