#pragma once

#include <cstdint>

#include "core/Object.h"

namespace Velmor {

/// The envelope of every request to the game server, and the whole of one that needs nothing more. Callers leave both
/// members 0: the connection stamps them just before it sends. A board item is always named by its main tile.
struct BaseValidationData : Object {
    static void Describe(Type<BaseValidationData>& type);

    BaseValidationData() = default;
    BaseValidationData(int64_t saveRowVersion, int hourOffsetFromUTC) : SRV(saveRowVersion), UTC(hourOffsetFromUTC) {}

    int64_t SaveRowVersion() const { return SRV; }
    void SetSaveRowVersion(int64_t version) { SRV = version; }
    int hoursOffsetFromUTC() const { return UTC; }
    void SetHoursOffsetFromUTC(int hours) { UTC = hours; }

    /// The row version of the save that the request was made against.
    int64_t SRV = 0;
    /// The whole hours of the device's offset from UTC.
    int UTC = 0;
};

} // namespace Velmor
