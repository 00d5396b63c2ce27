#pragma once

#include "client/designdata/ResourceScriptable.h"
#include "engine/data/buyables/Buyable.h"

namespace Velmor {

/// The asset of anything that can be bought. Its price steps and flags are written straight into the design object.
class IBuyableScriptable : public BaseDataScriptable {
public:
    static void Describe(Type<IBuyableScriptable>& type);

    Ptr<const Velmor::Buyable> Buyable() const { return Cast<Velmor::Buyable>(GetBaseData()); }

    void MapScriptableReferencesToBaseData() override;

    /// The price before any step.
    ResourceAmountScriptable m_baseCost;
};

template <class TBuyable, class TBuyableScriptable>
using BuyableScriptable = ScriptableOf<TBuyable, TBuyableScriptable, IBuyableScriptable>;

} // namespace Velmor
