/*
 * Makes a part's model from its described model field at the first request and keeps the handle,
 * so that waking and early callers share one object.
 */
#include "client/characters/avatar/AvatarPartModel.h"

#include "core/Type.h"
#include "platform/rig/RigParts.h"

namespace Velmor {

void AvatarPartModel::Describe(Type<AvatarPartModel>& type) {
    type.Base<Component>().Field("model", &AvatarPartModel::m_model);
}

const Handle<SceneObject>& AvatarPartModel::Made() {
    if (!m_made) {
        m_made = MakeSkinnedModel(m_model, GetTransform());
    }
    return m_made;
}

} // namespace Velmor
