#pragma once

#include "engine/data/liveops/RedeemCodeLiveData.h"

namespace Velmor {

class GridItemBubble;
class Inventory;
class UnlockedTrustCharacter;

} // namespace Velmor

/// Pays the gift behind a code: its items, or failing those its resources, or failing those its trust tokens.
namespace Velmor::RedeemCodeLogic {

struct ClaimResult {
    bool paid = false;
    /// The code if it was paid, and otherwise an empty one.
    Ref<const RedeemCodeLiveData> claimedCode;
};

/// Refuses a code that is missing or redeemed. Marking it as redeemed is the caller's job.
ClaimResult ClaimRedeemCodeServer(Inventory& inventory, const Ref<const RedeemCodeLiveData>& code,
                                  std::vector<Ref<GridItemBubble>>& bubbles,
                                  const std::vector<Ref<UnlockedTrustCharacter>>& trustCharacters);
/// False for an empty gift.
bool ClaimRedeemCodeClient(Inventory& inventory, std::vector<Ref<GridItemBubble>>& bubbles,
                           const std::vector<Ref<UnlockedTrustCharacter>>& trustCharacters,
                           const RedeemCodeAmountData& gift);

} // namespace Velmor::RedeemCodeLogic
