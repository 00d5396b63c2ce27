/*
 * Keeps a player's mailbox: mails are copied into it as entries, which are then flagged as read,
 * deleted or claimed. The server and client paths both deliver through DeliverIfNew, and later
 * actions look the entry up by mail id. Claiming hands the gift to the payers in Gifts.
 */
#include "engine/logic/liveops/MailBoxLogic.h"

#include "core/Lists.h"
#include "engine/logic/liveops/Gifts.h"

namespace Velmor::MailBoxLogic {
namespace {

Ref<MailBoxSaveState> FindEntry(const MailBoxState& state, int mailId) {
    return FirstOrDefault(state.mailBoxSaveStates, [&](const Ref<MailBoxSaveState>& entry) {
        return entry->mailBoxLiveCrossSave.liveDataId == mailId;
    });
}

// Deleted mails keep their entry with a flag set, so they are found here and not delivered again.
// A mail listed twice in one batch is also added once.
void DeliverIfNew(MailBoxState& state, const MailBoxLiveDataCrossSave& mail, int64_t entryId) {
    if (FindEntry(state, mail.liveDataId)) {
        return;
    }
    const Ref<MailBoxSaveState> entry = MakeRef<MailBoxSaveState>();
    entry->Id = entryId;
    entry->mailBoxLiveCrossSave = mail;
    entry->isDirty = TrackingStatus::ADDED;
    state.mailBoxSaveStates.push_back(entry);
}

// The flag is chosen by member pointer, so one function serves reading, deleting and claiming. A
// null entry gives false.
bool Mark(const Ref<MailBoxSaveState>& entry, bool MailBoxSaveState::* flag) {
    if (!entry) {
        return false;
    }
    (*entry).*flag = true;
    entry->isDirty = TrackingStatus::MODIFIED;
    return true;
}

} // namespace

bool AddNewMailsOnServer(MailBoxState& state, const std::vector<Ref<const MailBoxLiveData>>& liveMails, int playerId) {
    for (const Ref<const MailBoxLiveData>& liveMail : liveMails) {
        const MailBoxLiveDataCrossSave& mail = liveMail->mailBoxLiveDataCrossSave;
        // A mail without a recipient falls back to this player's own id, so it matches everyone.
        if (!liveMail->archived && mail.toPlayerId.value_or(playerId) == playerId) {
            DeliverIfNew(state, mail, 0);
        }
    }
    return true;
}

void GetMailsOnClient(MailBoxState& state, const std::vector<MailBoxLiveDataCrossSave>& receivedMails) {
    for (const MailBoxLiveDataCrossSave& mail : receivedMails) {
        DeliverIfNew(state, mail, CountOf(receivedMails));
    }
}

bool ReadMail(MailBoxState& state, int mailId) {
    return Mark(FindEntry(state, mailId), &MailBoxSaveState::read);
}

bool DeleteMail(MailBoxState& state, int mailId) {
    return Mark(FindEntry(state, mailId), &MailBoxSaveState::deleted);
}

bool ClaimMail(MailBoxState& state, int mailId, std::vector<Ref<GridItemBubble>>& bubbles, Inventory& inventory,
               const std::vector<Ref<UnlockedTrustCharacter>>& trustCharacters) {
    const Ref<MailBoxSaveState> entry = FindEntry(state, mailId);
    // A letter that is set aside pays nothing, and stays unclaimed as it came.
    if (!entry || entry->rewardsClaimed || entry->deleted || entry->Fault()) {
        return false;
    }
    // Marked before anything is paid, so a payment that fails midway cannot be claimed a second
    // time.
    Mark(entry, &MailBoxSaveState::rewardsClaimed);

    const RedeemCodeAmountData& gift = entry->mailBoxLiveCrossSave.redeemCodeAmountData;
    Gifts::PayGridItems(gift, bubbles);
    Gifts::PayResources(gift, inventory);
    Gifts::PayTokens(gift, trustCharacters);
    return true;
}

} // namespace Velmor::MailBoxLogic
