#pragma once

#include "client/designdata/ResourceScriptable.h"
#include "engine/data/buyables/Buyable.h"

namespace Velmor {

/// The asset of anything that can be bought.
class IBuyableScriptable : public BaseDataScriptable {
public:
    static void Describe(Type<IBuyableScriptable>& type);

    Ptr<const Velmor::Buyable> Buyable() const { return Cast<Velmor::Buyable>(GetBaseData()); }

    void MapScriptableReferencesToBaseData() override;

    /// The price before any step.
    ResourceAmountScriptable m_baseCost;
    bool m_nonConsumable = false;
    std::vector<IncrementalBuyableStep> m_incrementalBuyableSteps;
    float m_incrementResetTimeHours = 0;
};

template <class TBuyable, class TBuyableScriptable>
using BuyableScriptable = ScriptableOf<TBuyable, TBuyableScriptable, IBuyableScriptable>;

} // namespace Velmor
