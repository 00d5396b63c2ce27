/*
 * Answers questions about the market's offers, stock and prices straight from the save data,
 * keeping no copy of its own. Stock is found by matching an offer to its record.
 */
#include "client/merge/market/Market.h"

#include "core/Lists.h"
#include "engine/save/SaveSections.h"

namespace Velmor::Market {

MergeMarketState& State() {
    return *MergeMarketSaveData::Instance().MergeMarketState;
}

BuyableContainer& Purchases() {
    return *BuyableSaveData::Instance().buyableContainer;
}

std::vector<Ptr<const MergeMarketBuyable>> Offers() {
    std::vector<Ptr<const MergeMarketBuyable>> offers;
    for (const Ref<MergeMarketRecord>& record : State().mergeMarketRecords) {
        // A save may hold an offer that the design data no longer has.
        if (const Ptr<const MergeMarketBuyable> offer = As<MergeMarketBuyable>(record->buyable)) {
            offers.push_back(offer);
        }
    }
    return offers;
}

Ref<MergeMarketRecord> RecordOf(Ptr<const Buyable> offer) {
    // If two records name the same offer, the first one counts.
    return FirstOrDefault(State().mergeMarketRecords, [&](const auto& record) { return record->buyable == offer; });
}

int AmountLeft(Ptr<const Buyable> offer) {
    const Ref<MergeMarketRecord> record = RecordOf(offer);
    // Zero therefore means either sold out or not on offer; callers that must tell them apart need
    // RecordOf.
    return record ? record->amountLeft : 0;
}

bool IsFree(const Buyable& offer) {
    // The cost is worked out from the purchases so far, so the answer should not be kept across a
    // purchase.
    return offer.Cost(Purchases()).amount <= 0;
}

} // namespace Velmor::Market
