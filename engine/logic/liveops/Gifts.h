#pragma once

#include "engine/data/liveops/RedeemCodeAmountData.h"

namespace Velmor {

class GridItemBubble;
class Inventory;
class UnlockedTrustCharacter;

} // namespace Velmor

/// Pays the three kinds of content that mails and redeem codes carry. None of them advances a mission. Callers pay only
/// a gift that has passed its checks; each payer still leaves out what it cannot pay soundly: a design that this build
/// does not know, and a count below zero.
namespace Velmor::Gifts {

/// All in one new bubble, which holds at most `RecordChecks::MaxGiftItems`.
void PayGridItems(const RedeemCodeAmountData& gift, std::vector<Ref<GridItemBubble>>& bubbles);
void PayResources(const RedeemCodeAmountData& gift, Inventory& inventory);
/// Tokens for a character that is not unlocked are lost.
void PayTokens(const RedeemCodeAmountData& gift, const std::vector<Ref<UnlockedTrustCharacter>>& trustCharacters);

} // namespace Velmor::Gifts
