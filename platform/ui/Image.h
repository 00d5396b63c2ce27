#pragma once

#include "platform/render/SpriteDrawing.h"
#include "platform/ui/Graphic.h"
#include "platform/world/Camera.h"
#include "platform/world/MaterialSlot.h"

namespace Velmor {

BOOST_DESCRIBE_ENUM(SpriteFill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

enum class ImageFit {
    /// Sliced if the sprite has borders, Stretch if the rectangle is stretched, and otherwise Contain.
    Auto,
    Stretch,
    Sliced,
    Tiled,
    /// These two keep the sprite's proportions: inside the rectangle, or over all of it and beyond.
    Contain,
    Cover,
};
BOOST_DESCRIBE_ENUM(ImageFit, Auto, Stretch, Sliced, Tiled, Contain, Cover)

/// A sprite in a rectangle. Without a sprite it is an area of its colour, or nothing if it was given no colour either.
/// Pointers pass through the hole that its material's "_CutoutRect" makes.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() : Graphic(true) {}

    Ptr<const Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(Ptr<const Sprite> sprite);
    void SetFit(ImageFit fit) { m_fit = fit; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = amount; }
    void SetFill(SpriteFill fill) { m_fill = fill; }
    void SetFlipX(bool flip) { m_flipX = flip; }

    const Ref<Material>& SharedMaterial() const { return m_material.Shared(); }
    void SetSharedMaterial(Ref<Material> material) { m_material.Share(std::move(material)); }
    Material& OwnMaterial() { return m_material.Own(); }

    void Draw(DrawList& list, const Rect& rect, const Matrix4& transform, float alpha) const override;
    bool Catches(Vector2 screenPoint) const override;
    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;

private:
    ImageFit ChosenFit() const;

    Ptr<const Sprite> m_sprite;
    ImageFit m_fit = ImageFit::Auto;
    /// How large borders and tiles are drawn.
    float m_borderScale = 1;
    SpriteFill m_fill = SpriteFill::FromLeft;
    float m_fillAmount = 1;
    float m_fillStartAngle = 0;
    bool m_flipX = false;
    bool m_flipY = false;
    MaterialSlot m_material;
};

/// A whole texture, such as one that a camera drew into, stretched over a rectangle.
class TextureImage : public Graphic {
public:
    static void Describe(Type<TextureImage>& type);

    TextureImage() : Graphic(false) {}

    /// That of `camera`, while it has one.
    const TextureRef& GetTexture() const;
    void SetTexture(TextureRef texture) { m_texture = std::move(texture); }

    void Draw(DrawList& list, const Rect& rect, const Matrix4& transform, float alpha) const override;

private:
    TextureRef m_texture;
    /// A camera that draws into a texture, whose picture this shows in place of its own.
    Handle<Camera> m_camera;
};

} // namespace Velmor
