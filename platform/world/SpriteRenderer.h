#pragma once

#include "platform/render/Sprite.h"
#include "platform/world/Drawable.h"
#include "platform/world/MaterialSlot.h"

namespace Velmor {

/// A sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public InWorld<Component> {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Ptr<const Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(Ptr<const Sprite> sprite) { m_sprite = sprite; }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    /// Mirrors it about the pivot.
    void SetFlipX(bool flip) { m_flipX = flip; }

    /// In the object's units. Until it is set, it is the sprite's own; a sprite with borders is sliced to it.
    Vector2 Size() const { return Bounds().Size(); }
    void SetSize(std::optional<Vector2> size) { m_size = size; }
    /// In the object's own space; empty without a sprite.
    Rect Bounds() const;

    const Ref<Material>& SharedMaterial() const { return m_material.Shared(); }
    void SetSharedMaterial(Ref<Material> material) { m_material.Share(std::move(material)); }
    /// For values such as "_FillAmount" that hold for this renderer alone.
    Material& OwnMaterial() { return m_material.Own(); }

protected:
    std::optional<Rect> LocalBounds() const override;
    void DrawInWorld(DrawList& list) override;

private:
    Ptr<const Sprite> m_sprite;
    Color m_color;
    std::optional<Vector2> m_size;
    float m_pixelsPerUnit = DefaultPixelsPerUnit;
    /// Keeps the sprite's proportions inside its size.
    bool m_contained = false;
    bool m_tiled = false;
    bool m_flipX = false;
    bool m_flipY = false;
    MaterialSlot m_material;
};

/// Shows nothing itself: its sprite's shape is where things that are masked Inside show, and those masked Outside do
/// not.
class SpriteMask final : public SpriteRenderer {
public:
    static void Describe(Type<SpriteMask>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmor
