#pragma once

#include "engine/data/liveops/RedeemCodeAmountData.h"

namespace Velmor {

class GridItemBubble;
class Inventory;
class UnlockedTrustCharacter;

} // namespace Velmor

/// Pays the three kinds of content that mails and redeem codes carry. None of them advances a mission.
namespace Velmor::Gifts {

/// All in one new bubble.
void PayGridItems(const RedeemCodeAmountData& gift, std::vector<Ref<GridItemBubble>>& bubbles);
void PayResources(const RedeemCodeAmountData& gift, Inventory& inventory);
/// Tokens for a character that is not unlocked are lost.
void PayTokens(const RedeemCodeAmountData& gift, const std::vector<Ref<UnlockedTrustCharacter>>& trustCharacters);

} // namespace Velmor::Gifts
