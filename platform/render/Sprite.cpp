#include "platform/render/Sprite.h"

namespace Velmor {
namespace {

/// More would blur a small picture, and make it look as grand as a large one.
constexpr float MostMagnification = 1.8f;

/// Such a sprite is drawn for the world, with headroom that would leave it small and low as an icon.
bool StandsOnItsFoot(const Sprite& sprite) {
    return sprite.pivot.x == 0.5f && sprite.pivot.y < 0.3f && !sprite.content.IsEmpty();
}

} // namespace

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
    if (StandsOnItsFoot(*this)) {
        const Vector2 drawn = content.Size() * size;
        const Vector2 room = glm::min(box.Size() / drawn, box.Size() / size * MostMagnification);
        const Vector2 whole = size * std::min(room.x, room.y);
        const Vector2 corner = box.Center() - content.Center() * whole;
        return Rect::FromCorners(corner, corner + whole);
    }
    const Vector2 half = size * std::min(box.width / size.x, box.height / size.y) / 2.0f;
    return Rect::FromCorners(box.Center() - half, box.Center() + half);
}

} // namespace Velmor
