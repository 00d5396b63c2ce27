#pragma once

#include "client/ui/tweens/Tween.h"
#include "platform/ui/Graphic.h"

namespace Velmor {

/// Fades an image or a label from the colour it has, at the pace that `m_duration` sets for minimum to maximum.
class UIColorTween final : public FlippableTween<Color> {
public:
    static void Describe(Type<UIColorTween>& type);

    void Play() override { Play(1); }
    /// Goes that share of the way, from 0 to 1.
    void Play(float toModifier);

private:
    Handle<Graphic> Target() const { return m_img ? m_img : Require<Graphic>(); }
    void Apply(Color color) override { Target()->SetColor(color); }

    Handle<Graphic> m_img;
};

} // namespace Velmor
