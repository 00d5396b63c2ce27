#pragma once

#include <cstdint>

#include "core/Enums.h"
#include "core/Object.h"

namespace Velmor {

/// A stored row. Rows are shared objects, compared by address: an Id is 0 until someone assigns it, and is not unique.
template <class T = int64_t>
class EntityState : public Object {
public:
    static void Describe(Type<EntityState>& type);

    T Id = 0;

protected:
    EntityState() = default;
};

/// An aggregate of rows, of which a save has one.
class SingletonState : public Object {
protected:
    SingletonState() = default;
};

/// What a rule has done to a row. A `DELETED` row stays in its list, and every reader skips it.
enum class TrackingStatus { UNCHANGED, ADDED, MODIFIED, DELETED };
BOOST_DESCRIBE_ENUM(TrackingStatus, UNCHANGED, ADDED, MODIFIED, DELETED)

} // namespace Velmor
