#include "engine/data/buyables/BoardBuyables.h"

#include "core/Type.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/state/board/MergeMarketState.h"

namespace Velmor {

void GemSpeedUpBuyable::Describe(Type<GemSpeedUpBuyable>& type) {
    type.Base<Buyable>().Field("dynamicCost", &GemSpeedUpBuyable::dynamicCost);
}

void GridItemBuyable::Describe(Type<GridItemBuyable>& type) {
    type.Base<Buyable>().Field("gridItem", &GridItemBuyable::gridItem);
}

void LockedAreaBuyable::Describe(Type<LockedAreaBuyable>& type) {
    type.Base<Buyable>();
}

bool LockedAreaBuyable::IsBonusIsland() const {
    return baseCost.resource->Name == ResourceNames::Gem;
}

void MergeEnergyBuyable::Describe(Type<MergeEnergyBuyable>& type) {
    type.Base<Buyable>().Field("EnergyRefillAmount", &MergeEnergyBuyable::EnergyRefillAmount);
}

void MergeMarketBuyable::Describe(Type<MergeMarketBuyable>& type) {
    type.Base<Buyable>()
        .Field("maxPurchasesInMarket", &MergeMarketBuyable::maxPurchasesInMarket)
        .Field("amountOfGridItems", &MergeMarketBuyable::amountOfGridItems)
        .Field("gridItemData", &MergeMarketBuyable::gridItemData)
        .Field("category", &MergeMarketBuyable::category);
}

std::vector<Ptr<const GridItemData>> MergeMarketBuyable::GetRewards() const {
    return std::vector(static_cast<size_t>(std::max(amountOfGridItems, 0)), gridItemData);
}

void MergeMarketRefreshBuyable::Describe(Type<MergeMarketRefreshBuyable>& type) {
    type.Base<Buyable>();
}

void MergeMarketRefreshBuyableInfo::Describe(Type<MergeMarketRefreshBuyableInfo>& type) {
    type.Field("records", &MergeMarketRefreshBuyableInfo::records)
        .Field("expireTime", &MergeMarketRefreshBuyableInfo::expireTime)
        .Field("buyable", &MergeMarketRefreshBuyableInfo::buyable);
}

} // namespace Velmor
