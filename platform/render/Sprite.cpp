#include "platform/render/Sprite.h"

namespace Velmor {

Sprite Sprite::Of(TextureRef texture) {
    const Vector2 size = texture ? texture->Size().ToVector() : Vector2(1, 1);
    return {.texture = std::move(texture), .size = size};
}

const Sprite& Sprite::Plain() {
    static const Sprite plain;
    return plain;
}

Rect Sprite::Bounds(float pixelsPerUnit) const {
    const float width = size.x / pixelsPerUnit;
    const float height = size.y / pixelsPerUnit;
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Rect Sprite::FittedInto(const Rect& box) const {
    const Vector2 half = size * std::min(box.width / size.x, box.height / size.y) / 2.0f;
    return Rect::FromCorners(box.Center() - half, box.Center() + half);
}

} // namespace Velmor
