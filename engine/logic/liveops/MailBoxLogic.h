#pragma once

#include "engine/state/liveops/MailBoxState.h"

namespace Velmor {

class GridItemBubble;
class Inventory;
class UnlockedTrustCharacter;

} // namespace Velmor

/// Delivering, reading, claiming and deleting mails. A mail's id is its `liveDataId`.
namespace Velmor::MailBoxLogic {

/// Delivers the mails that are meant for the player and not yet in the box. Always true.
bool AddNewMailsOnServer(MailBoxState& state, const std::vector<Ref<const MailBoxLiveData>>& liveMails, int playerId);
void GetMailsOnClient(MailBoxState& state, const std::vector<MailBoxLiveDataCrossSave>& receivedMails);

// False when the box has no such mail.
bool ReadMail(MailBoxState& state, int mailId);
bool DeleteMail(MailBoxState& state, int mailId);
/// Pays the whole gift, which advances no mission. Also false for a mail that is claimed or deleted, or set aside.
bool ClaimMail(MailBoxState& state, int mailId, std::vector<Ref<GridItemBubble>>& bubbles, Inventory& inventory,
               const std::vector<Ref<UnlockedTrustCharacter>>& trustCharacters);

} // namespace Velmor::MailBoxLogic
