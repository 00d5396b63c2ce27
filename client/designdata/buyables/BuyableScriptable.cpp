/*
 * Describes the fields that buyable assets share and copies them into the Buyable behind the
 * asset.
 */
#include "client/designdata/buyables/BuyableScriptable.h"

#include "client/designdata/format/Fields.h"

namespace Velmor {

void IBuyableScriptable::Describe(Type<IBuyableScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("cost", &IBuyableScriptable::m_baseCost)
        .Field("nonConsumable", &IBuyableScriptable::m_nonConsumable)
        .Field("incrementalBuyableSteps", &IBuyableScriptable::m_incrementalBuyableSteps)
        .Field("incrementResetTimeHours", &IBuyableScriptable::m_incrementResetTimeHours);
}

// Overrides in derived assets call this first and then fill in their own part.
void IBuyableScriptable::MapScriptableReferencesToBaseData() {
    // The result is dereferenced at once, so the data must be a Buyable.
    Velmor::Buyable& buyable = *Cast<Velmor::Buyable>(EditBaseData());
    // If CreateCost yields nothing, the price becomes a default ResourceAmount.
    buyable.baseCost = m_baseCost.CreateCost().value_or(ResourceAmount());
    buyable.nonConsumable = m_nonConsumable;
    buyable.IncrementalBuyableSteps = m_incrementalBuyableSteps;
    buyable.IncrementResetTimeHours = m_incrementResetTimeHours;
}

} // namespace Velmor
