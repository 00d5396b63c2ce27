/*
 * Forwards triggers to the animator by name, and reads or writes a material's colour through
 * whichever of two properties the material has.
 */
#include "client/characters/models/ModelController.h"

#include "core/Type.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneCodecs.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {
namespace {

// The id is looked up once, at static initialisation, while HasProperty below still asks by name.
const int TintID = Material::PropertyToId("_Tint");

} // namespace

void ModelController::Describe(Type<ModelController>& type) {
    type.Base<Component>()
        .OptionalField("m_renderer", &ModelController::m_renderer)
        .OptionalField("m_animator", &ModelController::m_animator);
}

void ModelController::SetAnimatorTrigger(std::string_view trigger) const {
    m_animator->SetTrigger(trigger);
}

Color ModelController::GetColorFromMaterial(const Material& material) {
    return material.HasProperty("_Tint") ? material.GetColor(TintID) : material.GetColor(Material::BaseColor);
}

void ModelController::SetColorOnMaterial(Material& material, const Color& color) {
    // Must choose the property by the same test as GetColorFromMaterial, or a colour written here
    // would not be the one read back there.
    material.SetColor(material.HasProperty("_Tint") ? TintID : Material::BaseColor, color);
}

} // namespace Velmor
