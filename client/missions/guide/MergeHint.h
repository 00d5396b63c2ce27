#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class SpriteRenderer;
class WorldMoveTween;
class WorldScaleTween;

namespace Tutorial {

/// The hand of the board's tutorial: it drags from one item to another, or taps one. It stays away while the player
/// touches the screen or an item popup is open, and comes back a moment after.
class MergeHint final : public Component {
public:
    enum class HintMode { None = 0, Move = 1, Scale = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(HintMode, None, Move, Scale)

    static void Describe(Type<MergeHint>& type);

    void SetToMoveMode(const Transform& dragItem, const Transform& targetItem);
    void SetToScaleMode(const Transform& target);
    /// Arms the delay; the hand appears once it has run out.
    void Show();
    void Hide();

    bool ShowDelayed() const { return m_showDelayed; }
    void SetShowDelayed(bool delayed);
    HintMode CurrentHintMode() const { return m_currentHintMode; }
    bool IsHandShown() const;

    Handle<SpriteRenderer> m_spriteRenderer;
    Handle<WorldMoveTween> m_moveTween;
    Handle<WorldScaleTween> m_scaleTween;
    float m_showDelay = 0.2f;

private:
    void Update() override;

    bool m_showDelayed = false;
    float m_showTimer = 0;
    HintMode m_currentHintMode = HintMode::None;
};

} // namespace Tutorial
} // namespace Velmor
