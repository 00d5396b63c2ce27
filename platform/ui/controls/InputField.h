#pragma once

#include "platform/scene/Calls.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/TextEditor.h"

namespace Velmor {

class Label;

/// A text that the player can edit or, if it is read-only, select and copy.
class InputField : public Control {
public:
    static void Describe(Type<InputField>& type);

    InputField();

    std::string Text() const { return m_editor.Text(); }
    void SetText(std::string_view text);
    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    /// In characters; 0 for any length.
    void SetMaxLength(int length) { m_editor.maxLength = length; }

    void Focus();
    void Unfocus();

    Event<const std::string&> OnChanged;
    /// The player pressed Enter.
    Event<const std::string&> OnSubmitted;
    /// It lost the keyboard, in whatever way.
    Event<const std::string&> OnEditEnded;

    void OnPointerDown(const Touch& touch) override;
    bool ClaimDrag(Vector2 /*movedPixels*/) override { return m_focused; }
    void OnDrag(const Touch& touch) override;
    void OnTyping(const HostEvent& event) override;
    void OnKeyboardLost() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    void PressKey(HostKey key, bool shift);
    void Submit();
    void AnnounceIfChanged(const std::string& before);
    void ShowText();
    void ShowCaret() const;

    /// Unless the template says otherwise, the first below it.
    Handle<Label> m_label;
    /// Shown while there is no text.
    Handle<SceneObject> m_placeholder;
    bool m_readOnly = false;
    Calls m_changed;
    Calls m_submitted;

    TextEditor m_editor;
    bool m_focused = false;
    float m_blinkStart = 0;
};

} // namespace Velmor
