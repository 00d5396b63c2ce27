#pragma once

#include <vector>

#include "core/Lists.h"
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

/// Removes the buffs that have run out, and returns them in their order.
template <std::derived_from<Buff> T>
std::vector<Ref<T>> TakeExpired(std::vector<Ref<T>>& buffs) {
    std::vector<Ref<T>> expired = Where(buffs, &T::Expired);
    std::erase_if(buffs, [&](const Ref<T>& buff) { return Contains(expired, buff); });
    return expired;
}

} // namespace Velmor
