/*
 * Saves an opened scratch ticket and tells whether it was opened on the present calendar day.
 */
#include "engine/state/board/FreeEnergyScratchState.h"

#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"

namespace Velmor {

void FreeEnergyScratchState::Describe(Type<FreeEnergyScratchState>& type) {
    type.Base<EntityState>()
        .Field("freeEnergyScratchData", &FreeEnergyScratchState::freeEnergyScratchData)
        .Field("activationTime", &FreeEnergyScratchState::activationTime)
        .Field("archived", &FreeEnergyScratchState::archived)
        .Field("boxId", &FreeEnergyScratchState::boxId)
        .Field("isDirty", &FreeEnergyScratchState::isDirty);
}

bool FreeEnergyScratchState::IsFromCurrentDay() const {
    // Dates are compared, not elapsed time: a ticket activated at 23:59 UTC stops being current
    // one minute later, at midnight.
    return activationTime.Date() == TimeWrapper::Today();
}

} // namespace Velmor
