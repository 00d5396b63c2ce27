#include "client/characters/avatar/AvatarPartModel.h"

#include "core/Type.h"
#include "platform/rig/RigParts.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {
namespace {

/// A colour that the player chooses shows in the model's own tones until a swatch is laid on it, rather than in white.
void ToneLikeItsColour(MeshRenderer& renderer) {
    for (size_t index = 0; index < renderer.MaterialCount(); ++index) {
        if (renderer.SharedMaterial(index).GetShader() != Material::Shader::Avatar) {
            continue;
        }
        Material& material = renderer.GetMaterial(index);
        const Color fill = material.GetColor(Material::BaseColor);
        material.SetColor(Material::MidtoneColor, fill);
        material.SetColor(Material::ShadowColor, Color::Lerp(fill, Color::Parse("#3a2850").value(), 0.32f));
        material.SetColor(Material::HighlightColor, Color::Lerp(fill, Color::Parse("#fff6e0").value(), 0.38f));
    }
}

} // namespace

void AvatarPartModel::Describe(Type<AvatarPartModel>& type) {
    type.Base<Component>().Field("model", &AvatarPartModel::m_model);
}

const Handle<SceneObject>& AvatarPartModel::Made() {
    if (!m_made) {
        m_made = MakeSkinnedModel(m_model, GetTransform());
        for (const Handle<MeshRenderer>& renderer : m_made->FindAllInChildren<MeshRenderer>(Inactive::Include)) {
            ToneLikeItsColour(*renderer);
        }
    }
    return m_made;
}

} // namespace Velmor
