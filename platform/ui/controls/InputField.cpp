/*
 * Ties a TextEditor, which holds the text, caret and selection, to a label, the keyboard and the
 * clipboard. Pointer events become caret positions by way of the label, and OnTyping passes on
 * keys and typed text. After each of these ShowText copies the editor's state to the label, and
 * AnnounceIfChanged compares the text with a copy taken beforehand to decide whether to raise the
 * events. Focus sets m_focused, and OnKeyboardLost is what clears it.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float BlinkSeconds = 1;

} // namespace

void InputField::Describe(Type<InputField>& type) {
    // The limits live in m_editor and not in the field, so each is reached through a pointer to
    // the editor's member.
    const auto editorField = [&type]<class V>(std::string_view name, V TextEditor::* member) {
        type.Property(
            name, [member](const InputField& field) { return field.m_editor.*member; },
            [member](InputField& field, V value) { field.m_editor.*member = value; });
    };
    // The value goes straight to the editor without an event or a change to the label; OnEnable
    // shows it later.
    type.Base<Control>()
        .OptionalField("label", &InputField::m_label)
        .OptionalField("placeholder", &InputField::m_placeholder)
        .Field("readOnly", &InputField::m_readOnly)
        .OptionalField("changed", &InputField::m_changed)
        .OptionalField("submitted", &InputField::m_submitted)
        .Property("value", &InputField::Text,
                  [](InputField& field, const std::string& text) { field.m_editor.SetText(text); });
    editorField("maxLength", &TextEditor::maxLength);
    editorField("digitsOnly", &TextEditor::digitsOnly);
    editorField("multiline", &TextEditor::multiline);
}

InputField::InputField() : Control(1) {}

void InputField::SetText(std::string_view text) {
    const std::string before = Text();
    m_editor.SetText(text);
    AnnounceIfChanged(before);
}

void InputField::Focus() {
    if (IsActiveAndEnabled() && !m_focused) {
        Input::GiveKeyboardTo(this);
        m_focused = true;
        ShowText();
    }
}

void InputField::Unfocus() {
    if (m_focused) {
        // m_focused is left alone here. OnKeyboardLost clears it, so that losing the keyboard to
        // another taker ends the same way.
        Input::GiveKeyboardTo(nullptr);
    }
}

void InputField::OnPointerDown(const Touch& touch) {
    if (IsInteractable()) {
        Focus();
        // Drops any selection and sets the anchor from which OnDrag then selects.
        m_editor.MoveCaret(m_label->CaretAt(touch.position), false);
        ShowText();
    }
}

void InputField::OnDrag(const Touch& touch) {
    m_editor.MoveCaret(m_label->CaretAt(touch.position), true);
    ShowText();
}

void InputField::OnTyping(const HostEvent& event) {
    const std::string before = Text();
    if (event.kind == HostEvent::Kind::Key) {
        PressKey(event.key, event.shift);
    } else if (!m_readOnly) {
        m_editor.Insert(event.text);
    }
    // What Enter sets off may have changed the text itself, or destroyed the field.
    if (m_focused) {
        AnnounceIfChanged(before);
    }
}

void InputField::OnKeyboardLost() {
    // Cleared before ShowCaret, which would otherwise go on showing the caret and the selection.
    // Those that listen then find the field out of focus.
    m_focused = false;
    ShowCaret();
    OnEditEnded.Raise(Text());
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::Update() {
    ShowCaret();
}

void InputField::PressKey(HostKey key, bool shift) {
    // This comes before the read-only test, so a read-only field can still copy, and Cut there
    // copies without deleting. With nothing selected the clipboard keeps what it had.
    if ((key == HostKey::Copy || key == HostKey::Cut) && !m_editor.Selection().empty()) {
        World::GetHost().SetClipboard(m_editor.Selection());
    }
    const bool edits =
        key == HostKey::Cut || key == HostKey::Paste || key == HostKey::Backspace || key == HostKey::Delete;
    if (edits && m_readOnly) {
        return;
    }
    switch (key) {
        case HostKey::Back: Unfocus(); break;
        // Enter breaks the line only in a multiline field that can be edited; elsewhere it
        // submits.
        case HostKey::Enter: m_editor.multiline && !m_readOnly ? m_editor.Insert("\n") : Submit(); break;
        // Inserting nothing deletes the selection.
        case HostKey::Cut: m_editor.Insert(""); break;
        case HostKey::Paste: m_editor.Insert(World::GetHost().Clipboard()); break;
        default: m_editor.Press(key, shift); break;
    }
}

void InputField::Submit() {
    // The keyboard goes first, so that a listener that calls Focus on this field is not undone
    // afterwards.
    Unfocus();
    m_submitted.Invoke();
    OnSubmitted.Raise(Text());
}

void InputField::AnnounceIfChanged(const std::string& before) {
    // Needed even when the text is the same, as the caret or the selection may have moved.
    ShowText();
    if (const std::string text = Text(); text != before) {
        m_changed.Invoke();
        // Passes the text as it was before the calls in m_changed ran, even if they altered it.
        OnChanged.Raise(text);
    }
}

void InputField::ShowText() {
    if (!m_label) {
        m_label = FindInChildren<Label>(Inactive::Include);
    }
    // Markup that the player types must appear as typed, so that positions in the label match
    // those in the editor.
    m_label->SetRichText(false);
    m_label->SetText(Text());
    if (m_placeholder) {
        m_placeholder->SetActive(m_editor.Length() == 0);
    }
    // Restarts the blink, so the caret is lit for the first half second after an edit or a move.
    m_blinkStart = FrameTime::Now();
    ShowCaret();
}

void InputField::ShowCaret() const {
    if (!m_label) {
        return;
    }
    // Lit for the first half of each blink: 1.3 seconds after the start leaves 0.3, which is lit,
    // and 1.7 leaves 0.7, which is dark.
    const bool lit =
        m_focused && !m_readOnly && std::fmod(FrameTime::Now() - m_blinkStart, BlinkSeconds) < BlinkSeconds / 2;
    // Out of focus the end is 0 and so never after the start, which leaves no range to show. The
    // editor keeps its selection.
    m_label->ShowEditing(m_editor.SelectionStart(), m_focused ? m_editor.SelectionEnd() : 0,
                         lit ? std::optional(m_editor.Caret()) : std::nullopt);
}

} // namespace Velmor
