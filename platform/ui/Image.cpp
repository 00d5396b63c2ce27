/*
 * Draws a sprite, a plain coloured area or a whole texture into a rectangle. Measuring and drawing
 * both ask ChosenFit how the sprite sits, so that the size an image wants agrees with what is then
 * drawn. The material takes part twice: in the paint, and in the hit test, where it can open a
 * hole.
 */
#include "platform/ui/Image.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/SceneCodecs.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

// Scales by the larger of the two ratios, so that one side matches the box and the other reaches
// beyond it equally at both ends. Proportions of 100 by 50 in a box of 100 by 100 give a factor of
// 2, and so 200 by 100.
Rect Covering(const Rect& box, Vector2 proportions) {
    const Vector2 size = proportions * std::max(box.width / proportions.x, box.height / proportions.y);
    return Rect::FromCorners(box.Center() - size / 2.0f, box.Center() + size / 2.0f);
}

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .OptionalField("sprite", &Image::m_sprite)
        .Field("fit", &Image::m_fit)
        .Field("borderScale", &Image::m_borderScale)
        .Field("fill", &Image::m_fill)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillStartAngle", &Image::m_fillStartAngle)
        .Field("flipX", &Image::m_flipX)
        .Field("flipY", &Image::m_flipY)
        .Property("material", &Image::SharedMaterial, &Image::SetSharedMaterial);
}

void Image::SetSprite(Ptr<const Sprite> sprite) {
    SetForLayout(m_sprite, sprite);
}

void Image::Draw(DrawList& list, const Rect& rect, const Matrix4& transform, float alpha) const {
    if ((!m_sprite && !HasColor()) || rect.IsEmpty()) {
        return;
    }
    SpritePaint paint{.tint = DrawnColor(alpha),
                      .material = &m_material.Get(),
                      .pixelsPerUnit = 1 / m_borderScale,
                      .fill = m_fill,
                      .fillAmount = m_fillAmount,
                      .fillStartAngle = m_fillStartAngle,
                      .flipX = m_flipX,
                      .flipY = m_flipY};
    // Declared outside the branch because the paint points to it until DrawSprite is done. Being a
    // copy, it leaves the slot's material as it was.
    std::optional<Material> grey;
    if (IsGreyed()) {
        grey.emplace(m_material.Get()).SetFloat(Material::Desaturate, 1);
        paint.material = &*grey;
    }
    const Sprite& sprite = m_sprite ? *m_sprite : Sprite::Plain();
    Rect place = rect;
    switch (ChosenFit()) {
        case ImageFit::Sliced: paint.fit = SpriteFit::Sliced; break;
        case ImageFit::Tiled: paint.fit = SpriteFit::Tiled; break;
        case ImageFit::Contain: place = sprite.FittedInto(rect); break;
        case ImageFit::Cover: place = Covering(rect, sprite.size); break;
        default: break;
    }
    DrawSprite(list, sprite, place, transform, paint);
}

bool Image::Catches(Vector2 screenPoint) const {
    // The hole is held as two corners in fractions of the screen, so the point is divided by the
    // screen's size first: an x of 250 on a width of 1000 becomes 0.25.
    const Vector4& hole = m_material.Get().GetVector(Material::CutoutRect);
    const Vector2 onScreen = screenPoint / World::ScreenSize();
    return IsTouchable() && !Rect::FromCorners({hole.x, hole.y}, {hole.z, hole.w}).Contains(onScreen);
}

std::optional<float> Image::ContentWidth() const {
    if (!m_sprite) {
        return std::nullopt;
    }
    // With its height given as 50, a contained sprite of 200 by 100 asks for a width of 100.
    if (ChosenFit() == ImageFit::Contain && Area().HasGivenSize(1)) {
        return Area().PreferredHeight(0) * m_sprite->size.x / m_sprite->size.y;
    }
    return m_sprite->size.x;
}

std::optional<float> Image::ContentHeight(float width) const {
    if (!m_sprite) {
        return std::nullopt;
    }
    return ChosenFit() == ImageFit::Contain ? width * m_sprite->size.y / m_sprite->size.x : m_sprite->size.y;
}

ImageFit Image::ChosenFit() const {
    // This comes first since the border test below reads the sprite. Without one, even a fit that
    // was set gives way to Stretch.
    if (!m_sprite) {
        return ImageFit::Stretch;
    }
    if (m_fit != ImageFit::Auto) {
        return m_fit;
    }
    if (m_sprite->HasBorder()) {
        return ImageFit::Sliced;
    }
    return Area().IsStretched(0) || Area().IsStretched(1) ? ImageFit::Stretch : ImageFit::Contain;
}

void TextureImage::Describe(Type<TextureImage>& type) {
    type.Base<Graphic>().OptionalField("camera", &TextureImage::m_camera);
}

const TextureRef& TextureImage::GetTexture() const {
    return m_camera && m_camera->TargetTexture() ? m_camera->TargetTexture() : m_texture;
}

void TextureImage::Draw(DrawList& list, const Rect& rect, const Matrix4& transform, float alpha) const {
    if (const TextureRef& texture = GetTexture()) {
        list.AddQuad(texture, rect, UnitRect, transform, Ink::Picture(DrawnColor(alpha)));
    }
}

} // namespace Velmor
