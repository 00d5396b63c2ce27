#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

struct hb_buffer_t;
struct hb_font_t;

namespace Velmor {

class SpriteLibrary;

/// A typeface with its glyphs baked as distance fields, so that one texture is sharp at every size. All of its measures
/// are in ems, from the pen's position on the baseline.
class Font {
public:
    struct Glyph {
        /// Empty for a blank. It includes the margin that outlines grow into.
        Rect quad;
        Rect uv;
    };

    struct ShapedGlyph {
        const Glyph* glyph;
        /// The index of the first character that it shows.
        std::uint32_t character;
        float advance;
        Vector2 offset;
    };

    /// Reads "baked/font" below the content folder. `sprites` serves `<sprite>` tags and must outlive the font.
    explicit Font(const std::filesystem::path& contentFolder, const SpriteLibrary* sprites = nullptr);

    /// Appends the kerned glyphs of `text`. A character that the typeface lacks becomes a question mark.
    void Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const;
    bool Has(char32_t character) const;

    float Ascent() const { return m_ascent; }
    /// Positive, though it is below the baseline.
    float Descent() const { return m_descent; }
    float CapHeight() const { return m_capHeight; }
    /// The distance over which the baked field runs from 0 to 1; the edge is half way.
    float DistanceRange() const { return m_distanceRange; }
    const TextureRef& Atlas() const { return m_atlas; }
    const SpriteLibrary* Sprites() const { return m_sprites; }

private:
    void ReadGlyphs(const std::filesystem::path& folder);
    void OpenTypeface(const std::filesystem::path& file);

    const SpriteLibrary* m_sprites;
    std::shared_ptr<hb_font_t> m_typeface;
    std::shared_ptr<hb_buffer_t> m_buffer;
    std::vector<Glyph> m_glyphs;
    TextureRef m_atlas;
    float m_unitsPerEm = 1;
    float m_ascent = 0;
    float m_descent = 0;
    float m_capHeight = 0;
    float m_distanceRange = 0;
};

} // namespace Velmor
