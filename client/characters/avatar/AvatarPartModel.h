#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Velmor {

/// The mesh of an avatar part: the object at the root of a part's template, which makes the part's model below itself
/// with a BoneSkin on each of its meshes, so that a builder can put them on a rig.
class AvatarPartModel final : public Component {
public:
    static void Describe(Type<AvatarPartModel>& type);

    /// The model's object, made at the first call, even while the part is hidden.
    const Handle<SceneObject>& Made();

private:
    void OnWake() override { Made(); }

    std::string m_model;
    Handle<SceneObject> m_made;
};

} // namespace Velmor
