/*
 * Draws one sprite in the world, sized by its pixels per unit or by m_size, and builds a mask on
 * the same fields. Bounds settles the rectangle around the pivot, and both LocalBounds and
 * DrawInWorld go by it. A mask enrols with WorldPainter's masks while it is enabled.
 */
#include "platform/world/SpriteRenderer.h"

#include "platform/assets/Authoring.h"
#include "platform/render/SpriteDrawing.h"
#include "platform/world/WorldPainter.h"

namespace Velmor {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Component>()
        .OptionalField("sprite", &SpriteRenderer::m_sprite)
        .Field("color", &SpriteRenderer::m_color)
        .Field("size", &SpriteRenderer::m_size)
        .Field("pixelsPerUnit", &SpriteRenderer::m_pixelsPerUnit)
        .Field("contain", &SpriteRenderer::m_contained)
        .Field("tiled", &SpriteRenderer::m_tiled)
        .Field("flipX", &SpriteRenderer::m_flipX)
        .Field("flipY", &SpriteRenderer::m_flipY)
        .Property("material", &SpriteRenderer::SharedMaterial, &SpriteRenderer::SetSharedMaterial);
    DescribeSorting(type);
}

Rect SpriteRenderer::Bounds() const {
    const Sprite* sprite = m_sprite.Get();
    if (!sprite) {
        return {};
    }
    if (m_size && m_contained) {
        return sprite->FittedInto(Rect::FromCorners(-*m_size / 2.0f, *m_size / 2.0f));
    }
    const float width = m_size ? m_size->x : sprite->size.x / m_pixelsPerUnit;
    const float height = m_size ? m_size->y : sprite->size.y / m_pixelsPerUnit;
    // Flipping mirrors the rectangle about the pivot too: with width 2 and pivot 0.25 it runs from
    // -0.5 to 1.5, and flipped from -1.5 to 0.5.
    return {-width * (m_flipX ? 1 - sprite->pivot.x : sprite->pivot.x),
            -height * (m_flipY ? 1 - sprite->pivot.y : sprite->pivot.y), width, height};
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    // An alpha of 0 gives an empty rectangle, just as a missing sprite does.
    return m_color.a > 0 ? Bounds() : Rect();
}

void SpriteRenderer::DrawInWorld(DrawList& list) {
    const SpriteFit sized = m_tiled ? SpriteFit::Tiled : SpriteFit::Sliced;
    // Needs a sprite. Tiling or slicing applies only where m_size sets the rectangle directly;
    // without it, or when contained, the sprite is stretched over Bounds.
    DrawSprite(list, *m_sprite, Bounds(), ToWorld(),
               {.tint = m_color,
                .material = m_material.Shared().Get(),
                .fit = m_size && !m_contained ? sized : SpriteFit::Stretched,
                .pixelsPerUnit = m_pixelsPerUnit,
                .flipX = m_flipX,
                .flipY = m_flipY});
}

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Base<SpriteRenderer>();
}

// This does not call the base's OnEnable, so the placement is set here.
void SpriteMask::OnEnable() {
    SetPlacement(*GetTransform());
    WorldPainter::Current().Masks().Add(*this);
}

void SpriteMask::OnDisable() {
    WorldPainter::Current().Masks().Remove(*this);
}

} // namespace Velmor
