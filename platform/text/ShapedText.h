#pragma once

#include <vector>

#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/text/TextStyle.h"

namespace Velmor {

/// A run of characters that stand side by side.
struct TextLine {
    int first = 0;
    /// One past the last character that shows; the blanks where the line was broken come after it.
    int end = 0;
    /// Where the next line starts, or the length of the text.
    int next = 0;
    float width = 0;
    /// That of its largest character.
    float size = 0;
    /// It had to be broken inside a word.
    bool splitsWord = false;
    bool endsInEllipsis = false;
    /// Where it starts on its baseline, once it has been placed in a box.
    Vector2 origin;
};

/// A text turned into glyphs, which can be measured and broken into lines at any size.
class ShapedText {
public:
    void Shape(const Font& font, std::string_view text, bool richText);

    const RichText& Text() const { return m_text; }
    int Length() const { return static_cast<int>(m_advances.size()); }
    /// In the order of their characters. Inline pictures and control characters have none.
    const std::vector<Font::ShapedGlyph>& Glyphs() const { return m_glyphs; }
    const std::vector<Font::ShapedGlyph>& Ellipsis() const { return m_ellipsis; }
    /// In ems from the pen.
    Rect PlaceOf(const Sprite& sprite) const;

    // `size` is the label's, before any tag.
    float SizeOf(int character, float size) const;
    float AdvanceOf(int character, float size) const;
    /// There is always at least one line.
    void BreakLines(float size, float width, std::vector<TextLine>& lines) const;
    /// Shortens the line until an ellipsis fits after it.
    void EndWithEllipsis(TextLine& line, float size, float width) const;
    Vector2 Extent(const std::vector<TextLine>& lines, float lineSpacing) const;

private:
    void ShapeRun(size_t first, size_t end);
    TextLine LineFrom(int first, float size, float width) const;
    bool CanBreakBefore(int character) const;
    void Measure(TextLine& line, float size) const;

    const Font* m_font = nullptr;
    RichText m_text;
    std::vector<Font::ShapedGlyph> m_glyphs;
    std::vector<Font::ShapedGlyph> m_ellipsis;
    /// In ems, one for each character.
    std::vector<float> m_advances;
};

/// What a text may stick out by and still count as fitting, so that a box of its preferred size always holds it.
inline constexpr float TextFitTolerance = 1.001f;

} // namespace Velmor
