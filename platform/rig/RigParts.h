#pragma once

#include "platform/rig/Rig.h"

namespace Velmor {

class SceneObject;

/// A model to put on a rig, and how.
struct RigPart {
    static void Describe(Type<RigPart>& type);

    std::string model;
    PartFitting fitting = PartFitting::Rebind;
};

/// An object made from the model, as `MakeModel` makes it, with a BoneSkin on each of its meshes: the bone that the
/// mesh hangs from, and the model's first node as the root bone. Its renderers are merged.
Handle<SceneObject> MakeSkinnedModel(std::string_view key, Ptr<Transform> parent = nullptr);

/// Dresses the rig of its object, as it wakes, in parts made from models.
class RigParts final : public Component {
public:
    static void Describe(Type<RigParts>& type);

    const std::vector<RigPart>& Parts() const { return m_parts; }
    /// One object for each part, in the same order.
    const std::vector<Handle<SceneObject>>& Made() const { return m_made; }

private:
    void OnWake() override;

    std::vector<RigPart> m_parts;
    /// Of the renderers that it makes.
    std::string m_layer = "Default";
    std::vector<Handle<SceneObject>> m_made;
};

} // namespace Velmor
