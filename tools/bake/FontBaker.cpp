/*
 * Turns a typeface into one page of signed distance fields with an index. BakeFont looks the piece
 * up by the typeface's bytes and calls BakeGlyphs only when it is missing; that fills fields and
 * quads in parallel, packs them and writes them in glyph order. The position in these lists is the
 * glyph's number, so blanks keep an entry too.
 */
#include "tools/bake/FontBaker.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "core/Errors.h"
#include "core/Files.h"
#include "tools/bake/Chores.h"
#include "tools/bake/PagePacker.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

constexpr int TexelsPerEm = 48;
/// How many texels the field reaches to either side of the edge, which bounds the width of an outline.
constexpr int Spread = 12;
constexpr size_t Workers = 8;

/// An open typeface. FreeType lets only one thread use it.
class Typeface {
public:
    explicit Typeface(const fs::path& file) : m_file(file) {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library));
        // Owned at once, so that a throw further down still frees it. Freeing the library also
        // closes the face.
        m_library.reset(library);
        Check(FT_Property_Set(library, "sdf", "spread", &Spread));
        Check(FT_New_Face(library, file.c_str(), 0, &m_face));
        Check(FT_Set_Pixel_Sizes(m_face, 0, TexelsPerEm));
    }

    size_t GlyphCount() const { return m_face->num_glyphs; }
    float Ascent() const { return InEms(m_face->ascender); }
    // FreeType counts the descender as negative below the baseline; the index gets it as a
    // positive depth.
    float Descent() const { return -InEms(m_face->descender); }
    float CapHeight() const {
        Check(FT_Load_Char(m_face, 'H', FT_LOAD_NO_SCALE));
        return InEms(m_face->glyph->metrics.horiBearingY);
    }

    /// Sets `quad` to where the field lies, unless the glyph is a blank.
    Bitmap DistanceField(size_t glyph, Rect& quad) const {
        Check(FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_HINTING));
        FT_GlyphSlot slot = m_face->glyph;
        if (slot->outline.n_points == 0) {
            return Bitmap::Blank({1, 1}, 1);
        }
        Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF));
        Bitmap field = Bitmap::Blank({static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)}, 1);
        const auto [width, height] = field.size;
        for (std::ptrdiff_t row = 0; row < height; ++row) {
            // FreeType's rows run from the top and may be padded to `pitch`; the field starts with
            // the bottom row and has no padding.
            std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, width,
                        &field.pixels[(height - 1 - row) * width]);
        }
        // bitmap_top is the height of the top edge over the baseline, so this is the lower left
        // corner: left -10, top 40 and height 60 give (-10, -20), or about (-0.21, -0.42) ems.
        const Vector2 corner(slot->bitmap_left, slot->bitmap_top - height);
        quad = Rect::FromCorners(corner / float{TexelsPerEm}, (corner + field.size.ToVector()) / float{TexelsPerEm});
        return field;
    }

private:
    float InEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(m_face->units_per_EM); }

    void Check(FT_Error error) const {
        if (error) {
            throw FormatException(fmt::format("{}: FreeType failed with error {}", m_file.string(), error));
        }
    }

    fs::path m_file;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, FT_Done_FreeType};
    /// Belongs to the library.
    FT_Face m_face = nullptr;
};

void BakeGlyphs(const fs::path& file, const fs::path& folder) {
    const Typeface typeface(file);
    std::vector<Bitmap> fields(typeface.GlyphCount());
    std::vector<Rect> quads(fields.size());
    ForEachInParallel(Workers, [&](size_t worker) {
        const Typeface own(file);
        // Worker 3 takes the glyphs 3, 11, 19 and so on, so no two write the same entry.
        for (size_t glyph = worker; glyph < fields.size(); glyph += Workers) {
            fields[glyph] = own.DistanceField(glyph, quads[glyph]);
        }
    });
    // No margin is asked for, since each field already reaches past the outline by Spread.
    const PackedPages packed = PackPages(fields, 0);
    if (packed.pages.size() != 1) {
        throw NotSupportedException(fmt::format("{}: the glyphs do not fit one page", file.string()));
    }
    const Bitmap& page = packed.pages.front();

    // The range spans both sides of the edge: 2 * 12 = 24 texels, or 24 / 48 = 0.5 ems.
    std::string index =
        fmt::format("font {} {} {} {} {} {} {}\n", page.size.width, page.size.height, 2 * Spread,
                    2.0f * Spread / TexelsPerEm, typeface.Ascent(), typeface.Descent(), typeface.CapHeight());
    for (size_t glyph = 0; glyph < fields.size(); ++glyph) {
        index += fmt::format("glyph {} {}\n", IndexText(quads[glyph]), IndexText(packed.places[glyph].uv));
    }
    WriteWholeFile(folder / "font.index", index);
    WritePng(page, folder / "glyphs.png");
}

} // namespace

fs::path BakeFont(const fs::path& typeface, const BakeCache& cache, Fingerprint baker) {
    const std::string bytes = ReadWholeFile(typeface);
    return cache.Piece(baker.With(bytes), [&](const fs::path& folder) {
        BakeGlyphs(typeface, folder);
        WriteWholeFile(folder / "typeface.ttf", bytes);
    });
}

} // namespace Velmor
