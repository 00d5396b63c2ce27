/*
 * Fades the base colour of a material from minimum to maximum.
 */
#include "client/ui/tweens/MaterialColorTween.h"

#include "platform/assets/Authoring.h"
#include "platform/world/MaterialSlot.h"

namespace Velmor {

void MaterialColorTween::Describe(Type<MaterialColorTween>& type) {
    DescribeValues(type).Field("m_mat", &MaterialColorTween::m_mat);
}

void MaterialColorTween::Play() {
    // A repeated call lets the running fade finish, where `Begin` would discard it and start over.
    if (!IsPlaying()) {
        Run(m_minVal, m_maxVal, m_duration);
    }
}

void MaterialColorTween::Apply(Color color) {
    m_mat->SetColor(Material::BaseColor, color);
}

} // namespace Velmor
