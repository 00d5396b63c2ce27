#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/host/HostEvent.h"

namespace Velmor {

/// A text with a caret and a selection in it. Positions count characters.
class TextEditor {
public:
    std::string Text() const;
    /// Puts the caret at the end.
    void SetText(std::string_view text);
    int Length() const { return static_cast<int>(m_text.size()); }

    int Caret() const { return m_caret; }
    void MoveCaret(int position, bool selecting);
    int SelectionStart() const { return std::min(m_caret, m_anchor); }
    int SelectionEnd() const { return std::max(m_caret, m_anchor); }
    std::string Selection() const;

    /// Replaces the selection with as much of the text as is allowed.
    void Insert(std::string_view text);
    /// Acts on the keys that move the caret within a line, select or delete.
    void Press(HostKey key, bool shift);

    /// 0 for any length.
    int maxLength = 0;
    bool digitsOnly = false;
    bool multiline = false;

private:
    bool Accepts(char32_t character) const;
    void Step(int direction, bool selecting);
    void Erase(int direction);

    std::u32string m_text;
    int m_caret = 0;
    int m_anchor = 0;
};

} // namespace Velmor
