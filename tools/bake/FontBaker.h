#pragma once

#include <filesystem>

#include "tools/bake/BakeCache.h"

namespace Velmor {

/// Bakes every glyph as a distance field, and gives the piece: glyphs.png, typeface.ttf for shaping, and font.index,
/// which has these records:
///
///     font WIDTH HEIGHT RANGE_IN_TEXELS RANGE_IN_EMS ASCENT DESCENT CAP_HEIGHT
///     glyph QUAD(4) UV(4)                                as in Font::Glyph, in the order of the typeface's glyphs
std::filesystem::path BakeFont(const std::filesystem::path& typeface, const BakeCache& cache, Fingerprint baker);

} // namespace Velmor
