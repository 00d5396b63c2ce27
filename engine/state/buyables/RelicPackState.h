#pragma once

#include "engine/base/TimeWrapper.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

/// The current period of the relic packs, and which of its two offers the player has taken.
class RelicPackState final : public SingletonState {
public:
    static void Describe(Type<RelicPackState>& type);

    DateTime startTime = TimeWrapper::MinValue;
    bool purchaseOfferClaimed = false;
    bool adOfferClaimed = false;
};

} // namespace Velmor
