/*
 * Lists what is saved of each butterfly and of the state that holds them. A butterfly adds its
 * fields to the row's Id, while the state, being single, has no Id to save.
 */
#include "engine/state/board/ButterfliesState.h"

#include "core/Type.h"

namespace Velmor {

void Butterfly::Describe(Type<Butterfly>& type) {
    // `OutsideOfScreen` is left out, so a butterfly read from a save starts with it false.
    type.Base<EntityState>()
        .Field("spawnListIndex", &Butterfly::spawnListIndex)
        .Field("ButterflyId", &Butterfly::ButterflyId)
        .Field("gridItems", &Butterfly::gridItems)
        .Field("expirationTime", &Butterfly::expirationTime);
}

void ButterfliesState::Describe(Type<ButterfliesState>& type) {
    type.Field("butterflies", &ButterfliesState::butterflies)
        .Field("adButterfly", &ButterfliesState::adButterfly)
        .Field("nextSpawn", &ButterfliesState::nextSpawn)
        .Field("lastAdButterflySpawn", &ButterfliesState::lastAdButterflySpawn);
}

} // namespace Velmor
