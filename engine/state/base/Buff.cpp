/*
 * Saves the instant a buff ends and checks it against the UTC clock; at that exact instant it has
 * expired.
 */
#include "engine/state/base/Buff.h"

#include "core/Type.h"
#include "engine/base/TimeWrapper.h"

namespace Velmor {

void Buff::Describe(Type<Buff>& type) {
    type.Base<EntityState>().Field("buffExpiration", &Buff::buffExpiration);
}

bool Buff::Expired() const {
    return buffExpiration <= TimeWrapper::UtcNow();
}

} // namespace Velmor
