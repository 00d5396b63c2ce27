#pragma once

#include "core/OrderedMap.h"
#include "engine/base/TimeWrapper.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

/// When and how often one ad was watched.
class AdRewardState final : public EntityState<> {
public:
    static void Describe(Type<AdRewardState>& type);

    int adRewardID = 0;
    DateTime lastTimeWatched = TimeWrapper::MinValue;
    int timesWatched = 0;
};

/// The ads that the player has watched.
class AdsState final {
public:
    static void Describe(Type<AdsState>& type);

    void Init() {}

    /// By the reward's Id.
    OrderedMap<int, Ref<AdRewardState>> adRewardStates;
};

} // namespace Velmor
