/*
 * Names the saved start time and the two claim flags of the relic packs' current period.
 */
#include "engine/state/buyables/RelicPackState.h"

#include "core/Type.h"

namespace Velmor {

void RelicPackState::Describe(Type<RelicPackState>& type) {
    type.Field("startTime", &RelicPackState::startTime)
        .Field("purchaseOfferClaimed", &RelicPackState::purchaseOfferClaimed)
        .Field("adOfferClaimed", &RelicPackState::adOfferClaimed);
}

} // namespace Velmor
