#pragma once

#include "core/time/DateTime.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class FreeEnergyScratchData;

/// A scratch ticket that the player has opened.
class FreeEnergyScratchState final : public EntityState<> {
public:
    static void Describe(Type<FreeEnergyScratchState>& type);

    /// By the calendar, in UTC.
    bool IsFromCurrentDay() const;

    Ptr<const FreeEnergyScratchData> freeEnergyScratchData;
    DateTime activationTime;
    bool archived = false;
    /// The box that the player picked.
    int boxId = 0;
    TrackingStatus isDirty = TrackingStatus::UNCHANGED;
};

} // namespace Velmor
