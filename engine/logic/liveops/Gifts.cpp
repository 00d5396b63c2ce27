/*
 * Pays a gift's grid items, resources and trust tokens, each into the store its caller passes in.
 * The three payers are independent and report nothing back; an entry that fails its test is
 * skipped and the rest are still paid.
 */
#include "engine/logic/liveops/Gifts.h"

#include "engine/data/board/items/GridItemData.h"
#include "engine/state/base/RecordChecks.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor::Gifts {

namespace {

// The registered design must be this very object, not merely one with the same Id.
template <class T>
bool IsKnown(Ptr<const T> design) {
    return design && T::GetInstanceOrDefault(design->Id) == design;
}

} // namespace

void PayGridItems(const RedeemCodeAmountData& gift, std::vector<Ref<GridItemBubble>>& bubbles) {
    GridItemDataList items;
    for (const GridItemAmount& entry : gift.gridItemAmounts) {
        if (IsKnown(entry.gridItemData)) {
            // Room never falls below zero, as clamp needs. With room for 4, an entry of 6 adds 4,
            // and a negative one adds none.
            const int64_t room = RecordChecks::MaxGiftItems - std::ssize(items);
            items.insert(items.end(), std::clamp<int64_t>(entry.amount, 0, room), entry.gridItemData);
        }
    }
    GridItemBubble::AddTo(bubbles, items);
}

void PayResources(const RedeemCodeAmountData& gift, Inventory& inventory) {
    for (const ResourceAmount& amount : gift.resourceAmounts) {
        const bool named = !RecordChecks::FaultOf([&] { RecordChecks::Named("quality", amount.quality); });
        if (IsKnown(amount.resource) && amount.amount >= 0 && named) {
            inventory.AddResource(amount);
        }
    }
}

void PayTokens(const RedeemCodeAmountData& gift, const UnlockedTrustCharacters& trustCharacters) {
    for (const TokenAmount& tokens : gift.tokenAmounts) {
        if (tokens.amount < 0) {
            continue;
        }
        // Progress stops at the numeric limit instead of overflowing.
        if (const auto character = UnlockedTrustCharacter::Find(trustCharacters, tokens.trustCharId)) {
            character->trustProgress = SaturatingAdd(character->trustProgress, tokens.amount);
        }
    }
}

} // namespace Velmor::Gifts
