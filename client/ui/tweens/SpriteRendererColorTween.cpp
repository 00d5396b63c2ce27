/*
 * Fades a sprite renderer from minimum to maximum, ignoring calls during a fade.
 */
#include "client/ui/tweens/SpriteRendererColorTween.h"

#include "platform/assets/Authoring.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

void SpriteRendererColorTween::Describe(Type<SpriteRendererColorTween>& type) {
    DescribeValues(type).OptionalField("m_spriteRenderer", &SpriteRendererColorTween::m_spriteRenderer);
}

void SpriteRendererColorTween::Play() {
    if (!IsPlaying()) {
        Run(m_minVal, m_maxVal, m_duration);
    }
}

void SpriteRendererColorTween::Apply(Color color) {
    // An authored renderer is preferred. Otherwise it is looked up when the first colour is
    // applied, and kept for later steps.
    if (!m_spriteRenderer) {
        m_spriteRenderer = Require<SpriteRenderer>();
    }
    m_spriteRenderer->SetColor(color);
}

} // namespace Velmor
