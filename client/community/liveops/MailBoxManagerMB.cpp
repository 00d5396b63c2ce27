/*
 * Keeps the saved mailbox in step with the server and announces the number of unread mails. After
 * the save has loaded, a timer tick starts a fetch whenever the polling interval has run out and
 * the player is logged in; an offline login fetches directly. Every answer is merged into the
 * saved state first and then raised as a count, so listeners never need the response itself.
 */
#include "client/community/liveops/MailBoxManagerMB.h"

#include "client/frame/save/SaveManager.h"
#include "client/frame/start/StartMenu.h"
#include "client/frame/time/Timer.h"
#include "client/server/login/AuthManager.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "core/Lists.h"
#include "engine/logic/liveops/MailBoxLogic.h"
#include "engine/save/SaveSections.h"
#include "engine/state/liveops/MailBoxState.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void MailBoxManagerMB::Describe(Type<MailBoxManagerMB>& type) {
    type.Base<Component>().Field("m_pollingIntervall", &MailBoxManagerMB::m_pollingIntervall);
}

void MailBoxManagerMB::OnInit() {
    SaveManager::OnSaveLoaded->Add(this, &MailBoxManagerMB::InitialLoad);
    // Online the first tick fetches them; offline there is no tick that may, so the login does.
    StartMenu::OnOfflineLogin->Add(LoadMails);
}

void MailBoxManagerMB::OnDestroy() {
    Timer::OnTimerTickPermanent->Remove(this, &MailBoxManagerMB::OnTimerTick);
    StartMenu::OnOfflineLogin->Remove(LoadMails);
}

void MailBoxManagerMB::InitialLoad() {
    // Unsubscribing here keeps later loads from adding the tick handler twice.
    SaveManager::OnSaveLoaded->Remove(this, &MailBoxManagerMB::InitialLoad);
    Timer::OnTimerTickPermanent->Add(this, &MailBoxManagerMB::OnTimerTick);
}

void MailBoxManagerMB::OnTimerTick() {
    if (!TimeWrapper::TimeExpired(m_lastUpdatePoll, m_pollingIntervall)) {
        return;
    }
    if (AuthManager::Instance()->HasLoggedIn) {
        UpdateMailBoxState();
    } else {
        // Retries in a minute rather than after a full interval: a last poll at 10:00 becomes
        // 10:01, so with two hours between polls the next try falls at about 12:01.
        m_lastUpdatePoll = m_lastUpdatePoll.AddMinutes(1);
    }
}

void MailBoxManagerMB::UpdateMailBoxState() {
    // Stamped before the request, so ticks that pass while it is under way do not start another.
    m_lastUpdatePoll = TimeWrapper::UtcNow();
    LoadMails();
}

void MailBoxManagerMB::LoadMails() {
    MailBoxValidation::GetMails([](const MailBoxResponse& answer) {
        MailBoxState& box = *MailBoxSaveData::Instance().mailBoxLiveState;
        std::vector<MailBoxLiveDataCrossSave> mails;
        // An answer without a mailbox leaves the list empty, and null entries are skipped. The
        // merge and the event still run in both cases.
        if (answer.mailBoxState) {
            for (const Ref<MailBoxSaveState>& mail : answer.mailBoxState->mailBoxSaveStates) {
                if (mail) {
                    mails.push_back(mail->mailBoxLiveCrossSave);
                }
            }
        }
        MailBoxLogic::GetMailsOnClient(box, mails);
        OnUpdateMailState->Raise(UnreadCount(box));
    });
}

void MailBoxManagerMB::MailRead() {
    // Saves the counting when nobody is listening.
    if (OnUpdateMailState->HasHandlers()) {
        OnUpdateMailState->Raise(UnreadCount(*MailBoxSaveData::Instance().mailBoxLiveState));
    }
}

int MailBoxManagerMB::UnreadCount(const MailBoxState& state) {
    return CountOf(Where(state.mailBoxSaveStates, [](const Ref<MailBoxSaveState>& mail) {
        return !mail->read && MailBoxSaveState::IsSound(mail);
    }));
}

} // namespace Velmor
