#pragma once

#include <vector>

#include "platform/text/ShapedText.h"

namespace Velmor {

class DrawList;

/// The quads of a text that has been placed, ready to be drawn in any paint.
class TextMesh {
public:
    /// `pens` is where each character starts. The text and the font must last until the next call.
    void Build(const Font& font, const ShapedText& text, const std::vector<TextLine>& lines,
               const std::vector<float>& pens, const TextStyle& style, float size);
    void Draw(DrawList& list, const Matrix4& transform, const TextPaint& paint) const;

private:
    struct Letter {
        Rect quad;
        Rect uv;
        int character;
        const TextFormat* format;
        float size;
        float slant;
        bool bold;
    };

    struct Picture {
        Rect quad;
        int character;
        const TextFormat* format;
    };

    /// One of the three times that the letters are drawn: shadow, outline and face. Lengths are in ems.
    struct Layer {
        Color color;
        float growth = 0;
        float softness = 0;
        Vector2 offset;
        bool takesTaggedColors = false;
    };

    void AddLetter(const Font::ShapedGlyph& glyph, Vector2 pen, float size, int character, const TextFormat& format,
                   const TextStyle& style);
    void DrawLayer(DrawList& list, const Matrix4& transform, const Layer& layer, int visibleCharacters) const;

    const Font* m_font = nullptr;
    std::vector<Letter> m_letters;
    std::vector<Picture> m_pictures;
};

} // namespace Velmor
