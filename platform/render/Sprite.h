#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace Velmor {

/// A named picture: a part of a texture, with the size and pivot that its artist gave it.
struct Sprite {
    std::string key;
    /// Without a texture the sprite is plain white.
    TextureRef texture;
    /// In design pixels, transparent margins included.
    Vector2 size{1, 1};
    /// As a fraction of the size, from the lower left.
    Vector2 pivot{0.5f, 0.5f};
    /// The nine-slice borders, in design pixels.
    Insets border;
    /// The part of the sprite that is not empty margin, as a fraction of its size. Only this is in the texture.
    Rect content = UnitRect;
    /// Where `content` lies in the texture.
    Rect uv = UnitRect;

    /// All of a texture, such as one that a camera drew into.
    static Sprite Of(TextureRef texture);
    /// For areas of one colour.
    static const Sprite& Plain();

    bool HasBorder() const { return border != Insets{}; }
    /// The sprite's rectangle when its pivot is at the origin.
    Rect Bounds(float pixelsPerUnit = 1) const;
    /// The largest rectangle of the sprite's proportions in the middle of `box`.
    Rect FittedInto(const Rect& box) const;
};

} // namespace Velmor
