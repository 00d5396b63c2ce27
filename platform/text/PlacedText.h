#pragma once

#include <vector>

#include "platform/text/ShapedText.h"

namespace Velmor {

/// Where the lines and characters of a shaped text stand in a box.
struct PlacedText {
    /// Chooses the size, breaks the lines, cuts off what the style wants cut off, and aligns the rest.
    void Place(const Font& font, const ShapedText& text, const TextStyle& style, const Rect& box);

    float size = 0;
    bool overflows = false;
    /// Without those that an ellipsis stands for.
    std::vector<TextLine> lines;
    /// The x at which each character starts, and one more for the end of the text.
    std::vector<float> pens;
};

/// The width at which a style's lines are broken in a box of that width.
float WrappingWidth(const TextStyle& style, float boxWidth);

} // namespace Velmor
