#pragma once

#include <vector>

#include "core/time/DateTime.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class Buyable;

/// An offer of the merge market, and how often it can still be bought.
class MergeMarketRecord final : public EntityState<> {
public:
    static void Describe(Type<MergeMarketRecord>& type);

    MergeMarketRecord() = default;
    MergeMarketRecord(Ptr<const Buyable> buyable, int amountLeft) : buyable(buyable), amountLeft(amountLeft) {}

    Ptr<const Buyable> buyable;
    int amountLeft = 0;
};

/// The merge market's current offers.
class MergeMarketState final : public SingletonState {
public:
    static void Describe(Type<MergeMarketState>& type);

    DateTime expireTime;
    std::vector<Ref<MergeMarketRecord>> mergeMarketRecords;
};

} // namespace Velmor
