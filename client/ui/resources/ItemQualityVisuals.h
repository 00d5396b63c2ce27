#pragma once

#include "engine/data/resources/Resource.h"
#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Image;
class Label;
class UiRect;

/// The coloured outline and glow behind the icon of a crafted good that is better than common.
class ItemQualityVisuals final : public Component {
public:
    static void Describe(Type<ItemQualityVisuals>& type);

    /// Puts the existing instance, or a new one, behind the icon. The text, if any, takes the colour too.
    static Handle<ItemQualityVisuals> Setup(ItemQuality quality, UiRect& imageTransform,
                                            const AssetReference& spriteRef, Ptr<Label> text = nullptr,
                                            Handle<ItemQualityVisuals> existingInstance = nullptr);
    /// Sets up `instance` if the resource and the quality call for an outline, and otherwise hides it.
    static void ShowIfDue(Handle<ItemQualityVisuals>& instance, const Resource& resource, ItemQuality quality,
                          Ptr<Image> icon, const AssetReference& spriteRef);

    Color CurrentColor() const { return m_currentColor; }

private:
    void OnDestroy() override;

    void PlaceBehind(UiRect& icon) const;

    Handle<UiRect> m_parentRectTransform;
    Handle<Image> m_outlineImage;
    Handle<Image> m_backgroundImage;
    Color m_currentColor;
};

} // namespace Velmor
