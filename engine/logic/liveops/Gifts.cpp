#include "engine/logic/liveops/Gifts.h"

#include "engine/state/board/GridItemBubble.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor::Gifts {

void PayGridItems(const RedeemCodeAmountData& gift, std::vector<Ref<GridItemBubble>>& bubbles) {
    GridItemDataList items;
    for (const GridItemAmount& entry : gift.gridItemAmounts) {
        items.insert(items.end(), std::max(entry.amount, 0), entry.gridItemData);
    }
    GridItemBubble::AddTo(bubbles, items);
}

void PayResources(const RedeemCodeAmountData& gift, Inventory& inventory) {
    for (const ResourceAmount& amount : gift.resourceAmounts) {
        inventory.AddResource(amount);
    }
}

void PayTokens(const RedeemCodeAmountData& gift, const UnlockedTrustCharacters& trustCharacters) {
    for (const TokenAmount& tokens : gift.tokenAmounts) {
        if (const auto character = UnlockedTrustCharacter::Find(trustCharacters, tokens.trustCharId)) {
            character->trustProgress = SaturatingAdd(character->trustProgress, tokens.amount);
        }
    }
}

} // namespace Velmor::Gifts
