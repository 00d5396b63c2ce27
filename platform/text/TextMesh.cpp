/*
 * Turns placed characters into quads once, then draws them in any paint without laying the text
 * out again. Build walks lines and glyphs side by side and stores letters in the order of their
 * characters, which drawing relies on to stop early. Draw goes over the letters for shadow,
 * outline and face in turn and puts the pictures on top. Letters and pictures keep pointers to
 * their formats, so the shaped text has to stay unchanged until the next Build.
 */
#include "platform/text/TextMesh.h"

#include <algorithm>

#include "platform/render/SpriteDrawing.h"

namespace Velmor {
namespace {

constexpr float ItalicSlant = 0.2f;
/// In ems.
constexpr float BoldGrowth = 0.018f;
/// Keeps a wide outline off the rim of the field, where it would show the glyph's square.
constexpr float LowestEdge = 0.04f;
// The ellipsis has no format of its own, and a letter keeps the address of its format, so this has
// to outlive Build.
constexpr TextFormat Untagged;

Color TaggedColor(const TextFormat& format, const Color& own) {
    return format.color ? format.color->WithAlpha(format.color->a * own.a) : own;
}

Rect Scaled(const Rect& ems, Vector2 pen, float size) {
    return {pen.x + ems.x * size, pen.y + ems.y * size, ems.width * size, ems.height * size};
}

} // namespace

void TextMesh::Build(const Font& font, const ShapedText& text, const std::vector<TextLine>& lines,
                     const std::vector<float>& pens, const TextStyle& style, float size) {
    m_font = &font;
    m_letters.clear();
    m_pictures.clear();
    auto glyph = text.Glyphs().begin();
    for (const TextLine& line : lines) {
        for (int i = line.first; i < line.end; ++i) {
            const TextFormat& format = text.Text().formats[i];
            const Vector2 pen(pens[i], line.origin.y);
            // The iterator runs on across lines. It passes over the glyphs of characters that lie
            // between two lines, and adds every glyph of a character that has several.
            for (; glyph != text.Glyphs().end() && static_cast<int>(glyph->character) <= i; ++glyph) {
                if (static_cast<int>(glyph->character) == i) {
                    AddLetter(*glyph, pen, text.SizeOf(i, size), i, format, style);
                }
            }
            if (format.sprite) {
                m_pictures.push_back({Scaled(text.PlaceOf(*format.sprite), pen, text.SizeOf(i, size)), i, &format});
            }
        }
        if (line.endsInEllipsis) {
            const Font::ShapedGlyph& dots = text.Ellipsis().front();
            // The line's width already includes the dots, so they start one advance before its
            // end. Counted as character `line.end`, they appear after the rest of the line and
            // keep the letters in order.
            const Vector2 pen = line.origin + Vector2(line.width - dots.advance * line.size, 0);
            AddLetter(dots, pen, line.size, line.end, Untagged, style);
        }
    }
}

void TextMesh::Draw(DrawList& list, const Matrix4& transform, const TextPaint& paint) const {
    const auto faded = [&](const Color& color) { return color.WithAlpha(color.a * paint.color.a); };
    const int visible = paint.visibleCharacters;
    // The shadow grows by the outline's width too, so that it matches the outlined letter. Drawing
    // whole layers in turn keeps one letter's outline off its neighbour's face.
    DrawLayer(list, transform, {faded(paint.shadowColor), paint.outlineWidth, paint.shadowSoftness, paint.shadowOffset},
              visible);
    if (paint.outlineWidth > 0) {
        DrawLayer(list, transform, {faded(paint.outlineColor), paint.outlineWidth}, visible);
    }
    DrawLayer(list, transform, {.color = paint.color, .takesTaggedColors = true}, visible);
    for (const Picture& picture : m_pictures) {
        if (picture.character < visible) {
            const TextFormat& format = *picture.format;
            const Color tint = format.tintSprite ? TaggedColor(format, paint.color) : faded(Color::White);
            DrawSprite(list, *format.sprite, picture.quad, transform, {.tint = tint});
        }
    }
}

void TextMesh::AddLetter(const Font::ShapedGlyph& glyph, Vector2 pen, float size, int character,
                         const TextFormat& format, const TextStyle& style) {
    if (glyph.glyph->quad.IsEmpty()) {
        return;
    }
    const float slant = format.italic || style.italic ? ItalicSlant : 0;
    Rect quad = Scaled(glyph.glyph->quad.Moved(glyph.offset), pen, size);
    // Leans the letter around half the height of a capital, so that it stays centred. At size 100
    // with capitals of 0.7, a quad standing on the baseline moves left by 7, and if it is 70 high
    // its slant is 14.
    quad.x += (quad.y - pen.y - m_font->CapHeight() * size / 2) * slant;
    m_letters.push_back(
        {quad, glyph.glyph->uv, character, &format, size, quad.height * slant, format.bold || style.bold});
}

void TextMesh::DrawLayer(DrawList& list, const Matrix4& transform, const Layer& layer, int visibleCharacters) const {
    if (m_letters.empty() || !(layer.color.a > 0)) {
        return;
    }
    const auto inkOf = [&](const Color& color, bool bold) {
        // The outline of a glyph lies at 0.5 in the distance field, and a lower edge makes it
        // fatter. With a range of 0.25 ems, a growth of 0.1 gives 0.1, while 0.2 would give -0.3
        // and is held at LowestEdge.
        const float edge = 0.5f - (layer.growth + (bold ? BoldGrowth : 0)) / m_font->DistanceRange();
        return Ink::Shape(color, std::max(edge, LowestEdge), layer.softness / m_font->DistanceRange());
    };
    const Ink usualInk = inkOf(layer.color, false);
    for (const Letter& letter : m_letters) {
        // Letters are stored in ascending order of character, so the rest are hidden as well.
        if (letter.character >= visibleCharacters) {
            break;
        }
        const bool tagged = layer.takesTaggedColors && letter.format->color;
        const Ink ink = tagged || letter.bold
                            ? inkOf(tagged ? TaggedColor(*letter.format, layer.color) : layer.color, letter.bold)
                            : usualInk;
        Rect quad = letter.quad;
        quad.x += layer.offset.x * letter.size;
        quad.y += layer.offset.y * letter.size;
        list.AddQuad(m_font->Atlas(), quad, letter.uv, transform, ink, letter.slant);
    }
}

} // namespace Velmor
