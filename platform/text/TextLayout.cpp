/*
 * Builds a text's layout in stages, each when a result first needs it: glyphs from font and text,
 * then line and character positions in the box, then the quads to draw. The setters drop just the
 * stages that their value feeds, and the queries go through Shaped or Placed, which rebuild what
 * was dropped. Preferred sizes are kept apart from the placed lines, since they do not depend on
 * the box. Const queries write to the cache too, so two threads must not ask the same layout at
 * once.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/PlacedText.h"
#include "platform/text/TextMesh.h"
#include "platform/text/Utf8.h"

namespace Velmor {

struct TextLayout::Cache {
    struct Measurement {
        float width;
        Vector2 size;
    };

    bool isShaped = false;
    bool isPlaced = false;
    /// The last answers of PreferredSize: layouts ask first without a width, then with one.
    std::optional<Measurement> unwrapped;
    std::optional<Measurement> wrapped;
    std::vector<TextLine> measuredLines;
    ShapedText shaped;
    PlacedText placed;
    TextMesh mesh;

    void ForgetSizes() {
        isPlaced = false;
        unwrapped.reset();
        wrapped.reset();
    }

    // The quads in the mesh point at formats inside the shaped text, so dropping the shape must
    // also make the placement stale, which ForgetSizes does.
    void ForgetShape() {
        isShaped = false;
        ForgetSizes();
    }
};

namespace {

// The height follows the line's largest character. With an ascent of 0.8, a descent of 0.2, size
// 30 and a baseline at 100, the span runs from 94 to 124.
Rect SpanOf(const Font& font, const TextLine& line, float left, float right) {
    return {left, line.origin.y - font.Descent() * line.size, right - left,
            (font.Ascent() + font.Descent()) * line.size};
}

/// The last place on the line where a caret can stand; the one after it belongs to the next line.
int LastCaretOf(const TextLine& line, const PlacedText& placed) {
    // If a line starts at 0 and its `next` is 6, caret 6 stands at the start of the following
    // line, so the last one here is 5. The final line has no follower and keeps `next` itself.
    return line.endsInEllipsis ? line.end : &line == &placed.lines.back() ? line.next : line.next - 1;
}

} // namespace

TextLayout::TextLayout() : m_cache(std::make_unique<Cache>()) {}

// The cache is not copied, because its quads point into its own shaped text. The copy fills a new
// one when it is first asked.
TextLayout::TextLayout(const TextLayout& other) : TextLayout() {
    *this = other;
}

TextLayout& TextLayout::operator=(const TextLayout& other) {
    if (this != &other) {
        SetFont(other.m_font);
        SetText(other.m_text);
        SetStyle(other.m_style);
        SetBox(other.m_box);
    }
    return *this;
}

// Defaulted here, where Cache is a complete type, because unique_ptr needs that to delete it.
TextLayout::~TextLayout() = default;

void TextLayout::SetFont(const Font* font) {
    // Without a font Shaped and Placed rebuild nothing, so the old results have to go entirely or
    // the queries would still return them.
    if (m_font != font) {
        m_font = font;
        *m_cache = {};
    }
}

void TextLayout::SetText(std::string_view text) {
    if (m_text != text) {
        m_text = text;
        m_cache->ForgetShape();
    }
}

void TextLayout::SetStyle(const TextStyle& style) {
    // Shaping depends on this switch but on no other part of the style. It must be compared before
    // m_style is overwritten below.
    if (m_style.richText != style.richText) {
        m_cache->ForgetShape();
    }
    if (m_style != style) {
        m_style = style;
        m_cache->ForgetSizes();
    }
}

void TextLayout::SetBox(const Rect& box) {
    if (m_box != box) {
        m_box = box;
        m_cache->isPlaced = false;
    }
}

Vector2 TextLayout::PreferredSize(float width) const {
    if (!m_font || m_text.empty()) {
        return {};
    }
    Cache& cache = Shaped();
    width = WrappingWidth(m_style, width);
    // Each kind of question has its own slot, so asking with a width does not push out the answer
    // without one. A slot remembers a single width.
    std::optional<Cache::Measurement>& known = std::isinf(width) ? cache.unwrapped : cache.wrapped;
    if (!known || known->width != width) {
        cache.shaped.BreakLines(m_style.autoSize ? m_style.maxSize : m_style.size, width, cache.measuredLines);
        known = {width, cache.shaped.Extent(cache.measuredLines, m_style.lineSpacing)};
    }
    return known->size;
}

float TextLayout::FontSize() const {
    return m_font ? Placed().placed.size : m_style.size;
}

bool TextLayout::Overflows() const {
    return !m_text.empty() && Placed().placed.overflows;
}

Rect TextLayout::Bounds() const {
    std::optional<Rect> bounds;
    for (const TextLine& line : Placed().placed.lines) {
        const Rect span = SpanOf(*m_font, line, line.origin.x, line.origin.x + line.width);
        // The first line is joined with itself, so that the bounds do not stretch to the origin of
        // the box.
        bounds = bounds.value_or(span).Union(span);
    }
    return bounds.value_or(Rect{});
}

int TextLayout::LineCount() const {
    return static_cast<int>(Placed().placed.lines.size());
}

int TextLayout::CharacterCount() const {
    return Shaped().shaped.Length();
}

std::string TextLayout::PlainText() const {
    std::u32string characters = Shaped().shaped.Text().characters;
    std::erase(characters, RichText::SpriteCharacter);
    return EncodeUtf8(characters);
}

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    const Cache& cache = Placed();
    const RichText& text = cache.shaped.Text();
    for (const TextLine& line : cache.placed.lines) {
        // Stopping at `end` keeps the blanks at a line break, and whatever an ellipsis cut off,
        // from answering as a link.
        for (int i = line.first; i < line.end; ++i) {
            const float left = cache.placed.pens[i];
            const Rect cell = SpanOf(*m_font, line, left, left + cache.shaped.AdvanceOf(i, cache.placed.size));
            if (text.formats[i].link >= 0 && cell.Contains(point)) {
                return text.links[text.formats[i].link];
            }
        }
    }
    return std::nullopt;
}

Rect TextLayout::CaretRect(int character) const {
    const PlacedText& placed = Placed().placed;
    for (const TextLine& line : placed.lines) {
        if (character < line.next || &line == &placed.lines.back()) {
            // A position before the text lands on its start, and one past its end, or hidden
            // behind an ellipsis, on the last caret of its line.
            const float x = placed.pens[std::clamp(character, line.first, LastCaretOf(line, placed))];
            return SpanOf(*m_font, line, x, x);
        }
    }
    return {};
}

int TextLayout::CaretAt(Vector2 point) const {
    const PlacedText& placed = Placed().placed;
    for (const TextLine& line : placed.lines) {
        // Lines run downwards while y grows upwards, so the first line whose bottom is not above
        // the point is the right one. Points below the text fall to the last line.
        if (point.y >= SpanOf(*m_font, line, 0, 0).y || &line == &placed.lines.back()) {
            int caret = line.first;
            // Past the middle between two pens the next caret is nearer: with pens at 10 and 20, a
            // point at 16 moves on and one at 14 stays.
            while (caret < LastCaretOf(line, placed) && point.x > (placed.pens[caret] + placed.pens[caret + 1]) / 2) {
                ++caret;
            }
            return caret;
        }
    }
    return 0;
}

std::vector<Rect> TextLayout::SelectionRects(int first, int last) const {
    const Cache& cache = Placed();
    std::vector<Rect> rects;
    for (const TextLine& line : cache.placed.lines) {
        const int from = std::max(first, line.first);
        // Selecting from 3 up to 8 over lines that start at 0 and 6 gives characters 3 to 5 on the
        // first and 6 to 7 on the second.
        const int through = std::min(last, line.endsInEllipsis ? line.end : line.next) - 1;
        if (from <= through) {
            const float right = cache.placed.pens[through] + cache.shaped.AdvanceOf(through, cache.placed.size);
            rects.push_back(SpanOf(*m_font, line, cache.placed.pens[from], right));
        }
    }
    return rects;
}

void TextLayout::Draw(DrawList& list, const Matrix4& transform, const TextPaint& paint) const {
    Placed().mesh.Draw(list, transform, paint);
}

TextLayout::Cache& TextLayout::Shaped() const {
    if (m_font && !m_cache->isShaped) {
        m_cache->shaped.Shape(*m_font, m_text, m_style.richText);
        m_cache->isShaped = true;
    }
    return *m_cache;
}

const TextLayout::Cache& TextLayout::Placed() const {
    Cache& cache = Shaped();
    if (m_font && !cache.isPlaced) {
        cache.placed.Place(*m_font, cache.shaped, m_style, m_box);
        // Placing comes first, because the quads are made from the lines, pens and final size that
        // it works out.
        cache.mesh.Build(*m_font, cache.shaped, cache.placed.lines, cache.placed.pens, m_style, cache.placed.size);
        cache.isPlaced = true;
    }
    return cache;
}

} // namespace Velmor
