/*
 * Loads a glyph atlas with its index and the typeface it belongs to, then lets HarfBuzz turn
 * characters into kerned glyphs measured in ems. The glyph table is read before the typeface is
 * opened, because the two are matched by their glyph counts. After that a glyph number from
 * HarfBuzz is directly an index into the table. Shaping is const but reuses one buffer, so calls
 * on the same font must not overlap.
 */
#include "platform/text/Font.h"

#include <iterator>

#include <fmt/format.h>
#include <hb.h>

#include "core/Errors.h"
#include "platform/render/IndexFile.h"

namespace Velmor {
namespace {

/// Without ligatures each character has a glyph of its own, for the caret to stand between.
constexpr hb_feature_t Features[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U}, {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0U}};

} // namespace

Font::Font(const std::filesystem::path& contentFolder, const SpriteLibrary* sprites) : m_sprites(sprites) {
    ReadGlyphs(contentFolder / "baked/font");
    OpenTypeface(contentFolder / "baked/font/typeface.ttf");
}

void Font::Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = m_buffer.get();
    // Clearing the contents also resets content type, direction and script, which is why they are
    // set again each time, but keeps the not-found glyph that OpenTypeface chose.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (std::uint32_t i = 0; i < text.size(); ++i) {
        // The index goes in as the cluster, which HarfBuzz hands on to the glyphs, so each glyph
        // can be led back to its character.
        hb_buffer_add(buffer, text[i], i);
    }
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(m_typeface.get(), buffer, Features, std::size(Features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // A new HarfBuzz font is scaled to its units per em, so with 1000 units an advance of 500
        // becomes 0.5 em.
        glyphs.push_back({.glyph = &m_glyphs.at(infos[i].codepoint),
                          .character = infos[i].cluster,
                          .advance = static_cast<float>(positions[i].x_advance) / m_unitsPerEm,
                          .offset = Vector2(positions[i].x_offset, positions[i].y_offset) / m_unitsPerEm});
    }
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_typeface.get(), character, &glyph) != 0;
}

void Font::ReadGlyphs(const std::filesystem::path& folder) {
    IndexFile index(folder / "font.index");
    if (!index.Next() || index.Kind() != "font") {
        index.Fail("expected the font's measures");
    }
    // Braces evaluate from left to right, so the numbers are taken in the order of the index; the
    // same holds for the two rectangles of a glyph below.
    const PixelSize size{index.Count(), index.Count()};
    m_atlas = Texture::DistanceField(size, index.Number(), [file = folder / "glyphs.png"] { return ReadPng(file); });
    m_distanceRange = index.Number();
    m_ascent = index.Number();
    m_descent = index.Number();
    m_capHeight = index.Number();
    while (index.Next()) {
        // The position in the vector is the glyph number, so the index must list the glyphs in the
        // typeface's order.
        m_glyphs.push_back({index.Rectangle(), index.Rectangle()});
    }
}

void Font::OpenTypeface(const std::filesystem::path& file) {
    const std::shared_ptr<hb_blob_t> bytes(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(bytes.get(), 0), hb_face_destroy);
    // HarfBuzz answers a missing file with an empty face of no glyphs, which would match an empty
    // table, hence the separate test for that.
    if (m_glyphs.empty() || hb_face_get_glyph_count(face.get()) != m_glyphs.size()) {
        throw IOException(fmt::format("{} is missing, or is not the typeface that was baked.", file.string()));
    }
    m_unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
    // The font holds its own reference to the face, and the face to the bytes, so the local
    // pointers may go.
    m_typeface.reset(hb_font_create(face.get()), hb_font_destroy);
    m_buffer.reset(hb_buffer_create(), hb_buffer_destroy);

    hb_codepoint_t questionMark = 0;
    hb_font_get_nominal_glyph(m_typeface.get(), '?', &questionMark);
    hb_buffer_set_not_found_glyph(m_buffer.get(), questionMark);
}

} // namespace Velmor
