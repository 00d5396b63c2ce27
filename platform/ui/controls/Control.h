#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/ui/Graphic.h"

namespace Velmor {

/// A widget that the player works. Its whole rectangle catches pointers. Disabled, it ignores them and looks as ever;
/// not interactable, it swallows them and looks the part. Held, it is squashed, and it settles when let go.
class Control : public Widget, public PointerHandler {
public:
    static void Describe(Type<Control>& type);

    /// Raised whenever the player has clicked a button or a toggle, before that acts: the place to play a sound.
    static Event<Control&>& OnAnyClick();

    /// Its own switch, and that of every Group above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_pressed; }
    /// The key of the sound that the template wants for a click: none for the usual one, empty for silence.
    const std::optional<std::string>& Sound() const { return m_sound; }

    /// What is tinted: unless the template says otherwise, the first graphic on its object or below it.
    Handle<Graphic> TargetGraphic() const;
    Color PressedTint() const { return m_pressedTint; }
    Color DisabledTint() const { return m_disabledTint; }

    void Adjust(Brush& brush) const override;
    bool Catches(Vector2 /*screenPoint*/) const override { return true; }

    void OnPointerDown(const Touch& touch) override;
    void OnPointerHeld(const Touch& touch, bool inside) override;
    void OnPointerUp(const Touch& touch, bool clicked) override;

protected:
    explicit Control(float pressedScale) : m_pressedScale(pressedScale) {}

    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    /// The player has pressed and released it while it was interactable.
    virtual void OnClicked() {}

    /// For a control that shows neither that it is held nor that it is out of use.
    void DropTints();

private:
    void SetPressed(bool pressed);
    void ShowState() const;
    float Scale() const;

    bool m_interactable = true;
    Handle<Graphic> m_target;
    Color m_pressedTint{0.9f, 0.9f, 0.9f, 1};
    Color m_disabledTint{1, 1, 1, 0.85f};
    bool m_greyWhenDisabled = true;
    float m_pressedScale;
    std::optional<std::string> m_sound;

    bool m_pressed = false;
    std::optional<float> m_changeTime;
    float m_scaleAtChange = 1;
};

} // namespace Velmor
