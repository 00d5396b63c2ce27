/*
 * Registers the market's end time and offers, and each offer's buyable and remaining amount, under
 * fixed field names; an offer also takes in the fields of its entity base.
 */
#include "engine/state/board/MergeMarketState.h"

#include "core/Type.h"
#include "engine/data/buyables/Buyable.h"

namespace Velmor {

void MergeMarketRecord::Describe(Type<MergeMarketRecord>& type) {
    type.Base<EntityState>()
        .Field("buyable", &MergeMarketRecord::buyable)
        .Field("amountLeft", &MergeMarketRecord::amountLeft);
}

void MergeMarketState::Describe(Type<MergeMarketState>& type) {
    type.Field("expireTime", &MergeMarketState::expireTime)
        .Field("mergeMarketRecords", &MergeMarketState::mergeMarketRecords);
}

} // namespace Velmor
