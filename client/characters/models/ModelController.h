#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Animator;
class Material;
class MeshRenderer;

/// The handle that callers hold on a character's model: its main renderer and its animator.
class ModelController : public Component {
public:
    static void Describe(Type<ModelController>& type);

    /// A pose, a cheer or a tap answered, by the trigger's name.
    void SetAnimatorTrigger(std::string_view trigger) const;

    /// The material's "_Tint" where it has one, and otherwise its main colour.
    static Color GetColorFromMaterial(const Material& material);
    static void SetColorOnMaterial(Material& material, const Color& color);

    Handle<MeshRenderer> m_renderer;
    /// Callers give it the controller of their own scene, walking or posing.
    Handle<Animator> m_animator;
};

} // namespace Velmor
