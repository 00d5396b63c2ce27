#pragma once

#include "client/ui/tweens/Tween.h"
#include "platform/math/Color.h"

namespace Velmor {

class SpriteRenderer;

/// Fades a sprite of the world between two colours.
class SpriteRendererColorTween final : public ValueTween<Color> {
public:
    static void Describe(Type<SpriteRendererColorTween>& type);

    /// Does nothing while it plays.
    void Play() override;

private:
    void Apply(Color color) override;

    Handle<SpriteRenderer> m_spriteRenderer;
};

} // namespace Velmor
