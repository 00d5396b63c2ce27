/*
 * Checks a redeem code and pays its gift by way of Gifts. The server entry point adds the checks
 * on the code and then uses the client one to pay.
 */
#include "engine/logic/liveops/RedeemCodeLogic.h"

#include "engine/logic/liveops/Gifts.h"

namespace Velmor::RedeemCodeLogic {

ClaimResult ClaimRedeemCodeServer(Inventory& inventory, const Ref<const RedeemCodeLiveData>& code,
                                  std::vector<Ref<GridItemBubble>>& bubbles,
                                  const std::vector<Ref<UnlockedTrustCharacter>>& trustCharacters) {
    // The order of the tests matters: the last one pays, so it runs only for a code that exists
    // and is unredeemed.
    if (code && !code->redeemedBy &&
        ClaimRedeemCodeClient(inventory, bubbles, trustCharacters, code->redeemCodeAmountData)) {
        return {true, code};
    }
    return {false, MakeRef<RedeemCodeLiveData>()};
}

// True means that some kind of content was present, not that each entry was paid, since the payers
// skip unsound ones.
bool ClaimRedeemCodeClient(Inventory& inventory, std::vector<Ref<GridItemBubble>>& bubbles,
                           const std::vector<Ref<UnlockedTrustCharacter>>& trustCharacters,
                           const RedeemCodeAmountData& gift) {
    if (!gift.gridItemAmounts.empty()) {
        Gifts::PayGridItems(gift, bubbles);
    } else if (!gift.resourceAmounts.empty()) {
        Gifts::PayResources(gift, inventory);
    } else if (!gift.tokenAmounts.empty()) {
        Gifts::PayTokens(gift, trustCharacters);
    } else {
        return false;
    }
    return true;
}

} // namespace Velmor::RedeemCodeLogic
