/*
 * Registers the point and the id that together identify a speed-up's target.
 */
#include "engine/state/board/SpeedUp.h"

#include "core/Type.h"

namespace Velmor {

void SpeedUpIdentifier::Describe(Type<SpeedUpIdentifier>& type) {
    type.Field("point", &SpeedUpIdentifier::point).Field("id", &SpeedUpIdentifier::id);
}

} // namespace Velmor
