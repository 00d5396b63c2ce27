#pragma once

#include <limits>

#include "platform/math/Color.h"
#include "platform/math/Vectors.h"

namespace Velmor {

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

/// What decides where a text's characters go. Sizes are the height of an em, in the units of the text's box.
struct TextStyle {
    float size = 32;
    /// Takes the largest size from `minSize` to `maxSize` that fits the box, in place of `size`.
    bool autoSize = false;
    float minSize = 18;
    float maxSize = 72;
    TextAlignment alignment = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    bool wrap = true;
    /// Ends with an ellipsis what would otherwise stick out of the box.
    bool ellipsis = false;
    bool richText = true;
    bool bold = false;
    bool italic = false;
    /// A factor on the distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// What can change from frame to frame without the text being laid out again. Lengths are in ems.
struct TextPaint {
    /// Its alpha fades everything: tagged colours, pictures, outline and shadow.
    Color color;
    /// Up to about 0.2; 0.1 is a sturdy edge.
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    /// No shadow while this is transparent.
    Color shadowColor = Color::Clear;
    Vector2 shadowOffset{0, -0.06f};
    float shadowSoftness = 0;
    int visibleCharacters = std::numeric_limits<int>::max();
};

} // namespace Velmor
