/*
 * Shapes a text once into glyphs and advances for each character in ems, then breaks and measures
 * lines at whatever size is asked for without shaping again. Shape has to come first, since it
 * sets the font and the tables that the other methods read. A line runs from first to end, which
 * leaves out blanks at its close, while next tells where the following line starts. Breaking
 * builds lines one after another, each from the next of the one before.
 */
#include "platform/text/ShapedText.h"

#include <algorithm>
#include <span>

#include "platform/render/Sprite.h"

namespace Velmor {
namespace {

// In ems.
constexpr float SpriteHeight = 1.2f;
// A tab is always this wide; it does not line up with fixed stops.
constexpr float TabWidth = 1;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\r' || character == U'\u200B';
}

} // namespace

void ShapedText::Shape(const Font& font, std::string_view text, bool richText) {
    // The ellipsis depends on the font alone, so it is shaped again only when another font object
    // is passed.
    if (m_font != &font) {
        m_font = &font;
        m_ellipsis.clear();
        font.Shape(U"\u2026", m_ellipsis);
    }
    m_text = richText ? RichText::Parse(text, font.Sprites()) : RichText::Plain(text);
    m_glyphs.clear();
    m_advances.assign(m_text.characters.size(), 0);

    size_t runStart = 0;
    for (size_t i = 0; i < m_advances.size(); ++i) {
        const Sprite* sprite = m_text.formats[i].sprite;
        // Sprites and control characters split the text into runs and never reach the font. With
        // `ab`, a tab and `c`, the runs are characters 0 to 1 and character 3, and character 2
        // gets the tab's advance.
        if (sprite || m_text.characters[i] < U' ') {
            ShapeRun(runStart, i);
            runStart = i + 1;
            m_advances[i] = sprite ? PlaceOf(*sprite).width : m_text.characters[i] == U'\t' ? TabWidth : 0;
        }
    }
    ShapeRun(runStart, m_advances.size());
}

Rect ShapedText::PlaceOf(const Sprite& sprite) const {
    // Centred on the middle of the capitals: with a cap height of 0.7 em the sprite reaches from
    // -0.25 to 0.95. Its width follows its proportions, so 64 by 32 becomes 2.4 by 1.2.
    return {0, (m_font->CapHeight() - SpriteHeight) / 2, SpriteHeight * sprite.size.x / sprite.size.y, SpriteHeight};
}

float ShapedText::SizeOf(int character, float size) const {
    const TextFormat& format = m_text.formats[character];
    return std::max(0.0f, size * format.sizeFactor + format.sizeOffset);
}

float ShapedText::AdvanceOf(int character, float size) const {
    return m_advances[character] * SizeOf(character, size);
}

void ShapedText::BreakLines(float size, float width, std::vector<TextLine>& lines) const {
    lines.clear();
    // Runs at least once, so an empty text still has a line.
    do {
        lines.push_back(LineFrom(lines.empty() ? 0 : lines.back().next, size, width));
    } while (lines.back().next < Length());
    // The line that ended with the break has used up the text, so the empty line below it, where a
    // caret can stand, is added here.
    if (m_text.characters.ends_with(U'\n')) {
        lines.push_back(LineFrom(Length(), size, width));
    }
}

void ShapedText::EndWithEllipsis(TextLine& line, float size, float width) const {
    line.endsInEllipsis = true;
    // The ellipsis is counted in before anything is removed, so the loop below makes room for it.
    // It also drops blanks in front of it, and may leave the ellipsis alone on the line.
    for (const Font::ShapedGlyph& glyph : m_ellipsis) {
        line.width += glyph.advance * line.size;
    }
    while (line.end > line.first &&
           (line.width > width * TextFitTolerance || IsBlank(m_text.characters[line.end - 1]))) {
        line.width -= AdvanceOf(--line.end, size);
    }
}

Vector2 ShapedText::Extent(const std::vector<TextLine>& lines, float lineSpacing) const {
    Vector2 extent;
    for (const TextLine& line : lines) {
        extent.x = std::max(extent.x, line.width);
        // Spacing applies between lines and not after the last: two lines of size 10 with ascent
        // and descent of 1.2 in all and a spacing of 1.5 are 18 + 12 = 30 high.
        extent.y += line.size * (m_font->Ascent() + m_font->Descent()) * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return extent;
}

void ShapedText::ShapeRun(size_t first, size_t end) {
    const size_t firstGlyph = m_glyphs.size();
    m_font->Shape(std::u32string_view(m_text.characters).substr(first, end - first), m_glyphs);
    for (Font::ShapedGlyph& glyph : std::span(m_glyphs).subspan(firstGlyph)) {
        // The font counts from the start of the run; this makes it an index into the whole text.
        // Where several characters share one glyph, the later ones keep an advance of 0.
        glyph.character += first;
        // From here on the offset is from the character's pen, which matters to the accents of a cluster.
        glyph.offset.x += m_advances[glyph.character];
        m_advances[glyph.character] += glyph.advance;
    }
}

// With room for four equal characters, `ab cd` breaks before the `c`, the last place allowed, and
// Measure then trims the space. `abcdef` has no such place, so it is split after the `d` and
// marked.
TextLine ShapedText::LineFrom(int first, float size, float width) const {
    TextLine line{.first = first, .end = Length(), .next = Length()};
    int lastBreak = first;
    float pen = 0;
    for (int i = first; i < Length(); ++i) {
        const char32_t character = m_text.characters[i];
        if (character == U'\n') {
            line.end = i;
            line.next = i + 1;
            break;
        }
        if (i > first && CanBreakBefore(i)) {
            lastBreak = i;
        }
        pen += AdvanceOf(i, size);
        // The first character is taken however narrow the box is, or BreakLines would never end.
        // Blanks may hang over the edge, and a character without an advance stays with the glyph
        // it belongs to.
        if (i > first && pen > width * TextFitTolerance && !IsBlank(character) && m_advances[i] > 0) {
            line.splitsWord = lastBreak == first;
            line.end = line.next = line.splitsWord ? i : lastBreak;
            break;
        }
    }
    Measure(line, size);
    return line;
}

bool ShapedText::CanBreakBefore(int character) const {
    const std::u32string& text = m_text.characters;
    const char32_t before = text[character - 1];
    // A dash allows a break only behind something that is not blank: `well-known` may break before
    // the `k`, but the minus of ` -5` stays with its number. The character asked about must not be
    // the first, as the one before it is read.
    const bool afterDash = (before == U'-' || before == U'\u2014') && character > 1 && !IsBlank(text[character - 2]);
    return !IsBlank(text[character]) && (IsBlank(before) || afterDash);
}

void ShapedText::Measure(TextLine& line, float size) const {
    while (line.end > line.first && IsBlank(m_text.characters[line.end - 1])) {
        --line.end;
    }
    // A line with nothing but blanks takes the label's size so that it keeps a height; any other
    // is as large as its largest character.
    line.size = line.end == line.first ? size : 0;
    for (int i = line.first; i < line.end; ++i) {
        line.width += AdvanceOf(i, size);
        line.size = std::max(line.size, SizeOf(i, size));
    }
}

} // namespace Velmor
