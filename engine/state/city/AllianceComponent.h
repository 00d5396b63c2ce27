#pragma once

#include "engine/state/base/EntityState.h"

namespace Velmor {

/// A row of an alliance, with a mark that tells the server how it has changed.
template <class T>
class AllianceComponent : public EntityState<> {
public:
    virtual Ref<T> DeepClone() const = 0;

    bool IsDeleted() const { return IsDirty == TrackingStatus::DELETED; }

    TrackingStatus IsDirty = TrackingStatus::UNCHANGED;

protected:
    AllianceComponent() = default;
};

} // namespace Velmor
