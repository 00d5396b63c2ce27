#pragma once

#include "client/ui/tweens/Tween.h"
#include "platform/ui/UiRect.h"

namespace Velmor {

/// Slides a piece of the interface between two anchored positions. On an inactive object it jumps, with no callback.
class AnchoredMoveTween final : public FlippableTween<Vector2> {
public:
    static void Describe(Type<AnchoredMoveTween>& type);

    void Play() override;
    /// Plays once in the other direction.
    void PlayFlipped();

    Handle<UiRect> RectTransform() const;
    void SetRectTransform();

    /// Scales the duration from minimum to maximum, and not that of the way back.
    float m_flipDurationModifier = 1;

private:
    void Apply(Vector2 position) override { RectTransform()->SetAnchoredPosition(position); }

    Handle<UiRect> m_rectTransform;
};

} // namespace Velmor
