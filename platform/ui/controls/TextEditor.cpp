/*
 * Edits a string of code points through a caret and an anchor, with the selection lying between
 * them; when they are equal, nothing is selected. MoveCaret clamps the caret to the text, and
 * typing and deleting both end in Insert, which calls it last.
 */
#include "platform/ui/controls/TextEditor.h"

#include "platform/text/Utf8.h"

namespace Velmor {

std::string TextEditor::Text() const {
    return EncodeUtf8(m_text);
}

void TextEditor::SetText(std::string_view text) {
    // Taken whole: maxLength and Accepts apply to Insert alone.
    m_text = DecodeUtf8(text);
    MoveCaret(Length(), false);
}

void TextEditor::MoveCaret(int position, bool selecting) {
    m_caret = std::clamp(position, 0, Length());
    if (!selecting) {
        m_anchor = m_caret;
    }
}

std::string TextEditor::Selection() const {
    return EncodeUtf8(m_text.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::Insert(std::string_view text) {
    int position = SelectionStart();
    m_text.erase(position, SelectionEnd() - position);
    for (const char32_t character : DecodeUtf8(text)) {
        // The selection is gone by now, so its room can be used. With a maxLength of 5 and "ell"
        // selected in "hello", inserting "abcd" gives "habco". A refused character is skipped and
        // the rest go on.
        if (Accepts(character) && (maxLength <= 0 || Length() < maxLength)) {
            m_text.insert(position++, 1, character);
        }
    }
    MoveCaret(position, false);
}

void TextEditor::Press(HostKey key, bool shift) {
    switch (key) {
        case HostKey::Left: Step(-1, shift); break;
        case HostKey::Right: Step(1, shift); break;
        case HostKey::Home: MoveCaret(0, shift); break;
        case HostKey::End: MoveCaret(Length(), shift); break;
        case HostKey::Backspace: Erase(-1); break;
        case HostKey::Delete: Erase(1); break;
        case HostKey::SelectAll:
            MoveCaret(0, false);
            MoveCaret(Length(), true);
            break;
        default: break;
    }
}

bool TextEditor::Accepts(char32_t character) const {
    if (digitsOnly) {
        return character >= U'0' && character <= U'9';
    }
    // Control characters are refused, so a pasted "\r\n" leaves at most the "\n".
    return character == U'\n' ? multiline : character >= U' ' && character != U'\x7F';
}

void TextEditor::Step(int direction, bool selecting) {
    if (selecting || m_caret == m_anchor) {
        MoveCaret(m_caret + direction, selecting);
    } else {
        // Without shift, a selection closes to the side of the arrow: from 2 to 5, Left goes to 2
        // and Right to 5.
        MoveCaret(direction < 0 ? SelectionStart() : SelectionEnd(), false);
    }
}

void TextEditor::Erase(int direction) {
    if (m_caret == m_anchor) {
        // Selects the neighbour for Insert to delete. At either end of the text the clamp leaves
        // the selection empty, and nothing goes.
        MoveCaret(m_caret + direction, true);
    }
    Insert("");
}

} // namespace Velmor
