#pragma once

#include <span>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Bitmap.h"

namespace Velmor {

/// Pictures laid side by side on as few pages as they fit.
struct PackedPages {
    struct Place {
        size_t page = 0;
        Rect uv;
    };

    std::vector<Bitmap> pages;
    /// One for each picture, in their order.
    std::vector<Place> places;
};

/// Each picture's edge is smeared `margin` pixels outward, so that filtering never reaches a neighbour. The pictures
/// must have the same channels. Throws ArgumentException if one is larger than a page.
PackedPages PackPages(std::span<const Bitmap> pictures, int margin);

/// A rectangle as an index file gives it.
std::string IndexText(const Rect& rect);

} // namespace Velmor
