/*
 * Declares the assets of what can be bought for the board: speedups, energy, a market refresh and
 * locked areas. Each is tied to its data class through BuyableScriptable, which also brings the
 * cost and step fields that buyables share.
 */
#pragma once

#include "client/designdata/buyables/BuyableScriptable.h"
#include "engine/data/buyables/BoardBuyables.h"

namespace Velmor {

class GridItemSpeedupBuyableScriptable final
    : public BuyableScriptable<GemSpeedUpBuyable, GridItemSpeedupBuyableScriptable> {};

class MergeEnergyBuyableScriptable final : public BuyableScriptable<MergeEnergyBuyable, MergeEnergyBuyableScriptable> {
};

class MergeMarketRefreshBuyableScriptable final
    : public BuyableScriptable<MergeMarketRefreshBuyable, MergeMarketRefreshBuyableScriptable> {};

class LockedAreaBuyableScriptable final : public BuyableScriptable<LockedAreaBuyable, LockedAreaBuyableScriptable> {
public:
    static void Describe(Type<LockedAreaBuyableScriptable>& type);

    /// The preview of the area in the window that sells it.
    SpriteReference m_islandScreenshot;
};

} // namespace Velmor
