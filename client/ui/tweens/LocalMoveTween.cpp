/*
 * Lets a play name its target, which then stays for later plays.
 */
#include "client/ui/tweens/LocalMoveTween.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void LocalMoveTween::Describe(Type<LocalMoveTween>& type) {
    type.Base<TransformTween>();
}

void LocalMoveTween::Play(Handle<Transform> target) {
    // Comes first because `Play` measures from the target's position.
    SetTargetTransform(std::move(target));
    Play();
}

} // namespace Velmor
