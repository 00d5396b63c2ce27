#pragma once

#include "engine/data/buyables/BoardBuyables.h"
#include "engine/state/board/MergeMarketState.h"

/// The market as the current save has it. Ask each time: a reload replaces it.
namespace Velmor::Market {

MergeMarketState& State();
BuyableContainer& Purchases();
/// In the order of their records.
std::vector<Ptr<const MergeMarketBuyable>> Offers();
/// None for what is not on offer.
Ref<MergeMarketRecord> RecordOf(Ptr<const Buyable> offer);
int AmountLeft(Ptr<const Buyable> offer);
bool IsFree(const Buyable& offer);

} // namespace Velmor::Market
