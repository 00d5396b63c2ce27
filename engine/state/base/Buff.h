#pragma once

#include "core/time/DateTime.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

/// A row that stops applying at a fixed instant.
class Buff : public EntityState<> {
public:
    static void Describe(Type<Buff>& type);

    bool Expired() const;

    DateTime buffExpiration;

protected:
    Buff() = default;
};

} // namespace Velmor
