/*
 * Extends the pointer behaviour with three colors, a click sound and a pressed flag of its own.
 * The base class drives the protected overrides, and the color changes go through ShowColor.
 */
#pragma once

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"

namespace Velmor {

class SpriteRenderer;

/// A button that is a sprite in the world. Its owner listens to the released events.
class WorldButton : public OnMouseBehaviour {
public:
    static void Describe(Type<WorldButton>& type);

    void SetNormalColor();
    bool ButtonIsPressed() const { return m_buttonIsPressed; }
    void SetButtonIsPressed(bool pressed) { m_buttonIsPressed = pressed; }

protected:
    // Replaces the color that the sprite was authored with.
    void OnStart() override { SetNormalColor(); }
    void MouseDown() override;
    void MouseUp() override { LetGo(); }
    void MouseExit() override;
    void OnInteractabilityChanged() override;
    void MouseCanceled() override { LetGo(); }

    Handle<SpriteRenderer> m_spriteRenderer;

private:
    void LetGo();
    void ShowColor(Color whileInteractable);

    Color m_normalColor{1, 1, 1, 1};
    Color m_pressedColor{0.5f, 0.5f, 0.5f, 1};
    Color m_disabledColor{0, 0, 0, 1};
    AssetReference m_worldButtonClickSound;
    // Separate from the base's IsPressed: when the pointer leaves the sprite this one is cleared,
    // while the base's flag waits for a release or a cancel.
    bool m_buttonIsPressed = false;
};

} // namespace Velmor
