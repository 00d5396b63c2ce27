#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

namespace Velmor {

/// How a sprite covers a rectangle that is not its own size.
enum class SpriteFit {
    Stretched,
    /// The corners keep their size, the sides and the middle stretch. Without borders it is Stretched.
    Sliced,
    /// Repeated from the lower left.
    Tiled,
};

/// Where a partly filled sprite starts to show.
enum class SpriteFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

struct SpritePaint {
    Color tint;
    /// The default material, if none. It is read at once and not kept.
    const Material* material = nullptr;
    SpriteFit fit = SpriteFit::Stretched;
    /// How many of the sprite's design pixels make one unit of the rectangle: sizes borders and tiles.
    float pixelsPerUnit = 1;
    SpriteFill fill = SpriteFill::FromLeft;
    float fillAmount = 1;
    /// Where a round fill starts, in degrees clockwise from the top. A round fill is always Stretched.
    float fillStartAngle = 0;
    /// These mirror the picture inside its rectangle.
    bool flipX = false;
    bool flipY = false;
};

/// Draws the sprite over `rect`, which `transform` carries into the world.
void DrawSprite(DrawList& list, const Sprite& sprite, const Rect& rect, const Matrix4& transform,
                const SpritePaint& paint = {});

} // namespace Velmor
