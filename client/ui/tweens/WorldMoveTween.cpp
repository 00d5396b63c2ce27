/*
 * Registers the tween with no fields beyond those of its base.
 */
#include "client/ui/tweens/WorldMoveTween.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void WorldMoveTween::Describe(Type<WorldMoveTween>& type) {
    type.Base<TransformTween>();
}

} // namespace Velmor
