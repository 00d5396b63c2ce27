/*
 * Lists the members of the board's buyables for the type descriptions, and holds two small rules
 * that read them. Each buyable names Buyable as its base, so the price members are listed once
 * there and only the added ones here. MergeMarketRefreshBuyableInfo is not a buyable but a plain
 * record that points to one, so its description has neither base nor namespace.
 */
#include "engine/data/buyables/BoardBuyables.h"

#include "core/Type.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/state/board/MergeMarketState.h"

namespace Velmor {

void GemSpeedUpBuyable::Describe(Type<GemSpeedUpBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("dynamicCost", &GemSpeedUpBuyable::dynamicCost);
}

void GridItemBuyable::Describe(Type<GridItemBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("gridItem", &GridItemBuyable::gridItem);
}

void LockedAreaBuyable::Describe(Type<LockedAreaBuyable>& type) {
    type.Base<Buyable>().Namespace("Velmor.KettlewickEngine.Data.BuyableSystem");
}

bool LockedAreaBuyable::IsBonusIsland() const {
    // The resource is told apart by its name, not by its Id. The pointer is followed without a
    // test, so baseCost must have a resource before this is called.
    return baseCost.resource->Name == ResourceNames::Gem;
}

void MergeEnergyBuyable::Describe(Type<MergeEnergyBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("EnergyRefillAmount", &MergeEnergyBuyable::EnergyRefillAmount);
}

void MergeMarketBuyable::Describe(Type<MergeMarketBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("maxPurchasesInMarket", &MergeMarketBuyable::maxPurchasesInMarket)
        .Field("amountOfGridItems", &MergeMarketBuyable::amountOfGridItems)
        .Field("gridItemData", &MergeMarketBuyable::gridItemData)
        .Field("category", &MergeMarketBuyable::category);
}

std::vector<Ptr<const GridItemData>> MergeMarketBuyable::GetRewards() const {
    // Each reward is the same pointer repeated: an amount of 3 gives three entries for one
    // gridItemData. The amount is raised to 0 before the cast, because -1 as a size_t would be a
    // huge count and the vector would throw. With 0 or less the list is empty.
    return std::vector(static_cast<size_t>(std::max(amountOfGridItems, 0)), gridItemData);
}

void MergeMarketRefreshBuyable::Describe(Type<MergeMarketRefreshBuyable>& type) {
    type.Base<Buyable>().Namespace("Velmor.BaseDataScriptable.BuyableSystem");
}

void MergeMarketRefreshBuyableInfo::Describe(Type<MergeMarketRefreshBuyableInfo>& type) {
    type.Field("records", &MergeMarketRefreshBuyableInfo::records)
        .Field("expireTime", &MergeMarketRefreshBuyableInfo::expireTime)
        .Field("buyable", &MergeMarketRefreshBuyableInfo::buyable);
}

} // namespace Velmor
