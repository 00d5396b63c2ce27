#pragma once

#include "engine/base/TimeWrapper.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

/// Flies over the board for a while, with items for the player to catch.
class Butterfly final : public EntityState<> {
public:
    static void Describe(Type<Butterfly>& type);

    Butterfly() = default;
    Butterfly(int butterflyId, int spawnListIndex, std::vector<GridItemReward> gridItems, DateTime expirationTime)
        : spawnListIndex(spawnListIndex),
          ButterflyId(butterflyId),
          gridItems(std::move(gridItems)),
          expirationTime(expirationTime) {}

    bool Expired() const { return expirationTime <= TimeWrapper::UtcNow(); }

    int spawnListIndex = 0;
    /// -1 for the ad butterfly.
    int ButterflyId = 0;
    std::vector<GridItemReward> gridItems;
    DateTime expirationTime;
    /// The view's own, and not saved.
    bool OutsideOfScreen = false;
};

/// The butterflies in the air, and when more may come.
class ButterfliesState final : public SingletonState {
public:
    static void Describe(Type<ButterfliesState>& type);

    std::vector<Ref<Butterfly>> butterflies;
    /// The one whose items are had for watching an ad, or none.
    Ref<Butterfly> adButterfly;
    DateTime nextSpawn = TimeWrapper::MinValue;
    DateTime lastAdButterflySpawn = TimeWrapper::MinValue;
};

} // namespace Velmor
