/*
 * Names the saved fields of the ad records and of the map that holds them; an ad record also
 * carries what EntityState describes.
 */
#include "engine/state/buyables/AdsState.h"

#include "core/Type.h"

namespace Velmor {

void AdRewardState::Describe(Type<AdRewardState>& type) {
    type.Base<EntityState>()
        .Field("adRewardID", &AdRewardState::adRewardID)
        .Field("lastTimeWatched", &AdRewardState::lastTimeWatched)
        .Field("timesWatched", &AdRewardState::timesWatched);
}

void AdsState::Describe(Type<AdsState>& type) {
    type.Field("adRewardStates", &AdsState::adRewardStates);
}

} // namespace Velmor
