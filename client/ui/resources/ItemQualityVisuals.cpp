/*
 * Puts a tinted copy of an icon's sprite and a tinted background directly behind the icon.
 * ShowIfDue decides whether a resource gets them and hides an instance that is no longer due,
 * while Setup reuses or creates the instance, places it through PlaceBehind and applies the colour
 * of the quality.
 */
#include "client/ui/resources/ItemQualityVisuals.h"

#include "client/designdata/shop/CraftDataScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

/// 3% of an icon, in the pixels of its art.
constexpr float OutlineWidth = 0.03f * 256;

} // namespace

void ItemQualityVisuals::Describe(Type<ItemQualityVisuals>& type) {
    type.Base<Component>()
        .Field("m_parentRectTransform", &ItemQualityVisuals::m_parentRectTransform)
        .Field("m_outlineImage", &ItemQualityVisuals::m_outlineImage)
        .Field("m_backgroundImage", &ItemQualityVisuals::m_backgroundImage);
}

Handle<ItemQualityVisuals> ItemQualityVisuals::Setup(ItemQuality quality, UiRect& imageTransform,
                                                     const AssetReference& spriteRef, Ptr<Label> text,
                                                     Handle<ItemQualityVisuals> existingInstance) {
    const CraftDataScriptable& settings = *CraftDataScriptable::First();
    const Handle<ItemQualityVisuals> visuals =
        existingInstance
            ? existingInstance
            : Instantiate<ItemQualityVisuals>(settings.m_itemQualityOutlinePrefab.Key(), imageTransform.Parent());
    // A reused instance may have been hidden by ShowIfDue.
    visuals->Owner()->SetActive(true);
    visuals->PlaceBehind(imageTransform);

    const Color color = settings.GetQualityColor(quality);
    ContentLoader::SetSprite(spriteRef, visuals->m_outlineImage);
    visuals->m_outlineImage->SetColor(color);
    visuals->m_outlineImage->OwnMaterial().SetColor("_OutlineColor", color);
    visuals->m_outlineImage->OwnMaterial().SetFloat("_OutlineWidth", OutlineWidth);
    visuals->m_backgroundImage->SetColor(color);
    visuals->m_currentColor = color;
    if (text) {
        text->SetColor(color);
    }
    return visuals;
}

void ItemQualityVisuals::ShowIfDue(Handle<ItemQualityVisuals>& instance, const Resource& resource, ItemQuality quality,
                                   Ptr<Image> icon, const AssetReference& spriteRef) {
    // The instance is passed by reference, so one created here is kept by the caller and reused
    // next time. A missing icon counts as not due.
    if (icon && quality > ItemQuality::Common && resource.type == ResourceType::CraftedItem) {
        instance = Setup(quality, *icon->GetRect(), spriteRef, nullptr, instance);
    } else if (instance) {
        instance->Owner()->SetActive(false);
    }
}

void ItemQualityVisuals::OnDestroy() {
    // Gives back the sprite that Setup set through ContentLoader. Hiding an instance does not
    // release it.
    ContentLoader::ReleaseSprite(m_outlineImage);
}

void ItemQualityVisuals::PlaceBehind(UiRect& icon) const {
    UiRect& rect = *m_parentRectTransform;
    rect.SetParent(icon.Parent(), Keeping::LocalPlacement);
    // Going last first keeps this rectangle from counting in the icon's index. From [visuals,
    // other, icon] it becomes [other, icon, visuals], the icon's index is 1, and the result is
    // [other, visuals, icon]. Without this step the index would be 2, and the visuals would end up
    // in front.
    rect.SetAsLastSibling();
    rect.SetSiblingIndex(icon.SiblingIndex());
    rect.SetLocalEulerAngles({});
    rect.SetLocalScale(Vector3(1));
    // The layout is brought up to date before the icon's measures are read.
    icon.RebuildLayout();
    rect.SetAnchors(icon.AnchorMin(), icon.AnchorMax());
    rect.SetPivot(icon.Pivot());
    rect.SetMargin(icon.Margin());
    rect.SetSizeDelta(icon.SizeDelta());
    // Both share a parent, so the icon's local position fits as it is. It is set last, because the
    // anchors, pivot and size can shift the rectangle.
    rect.SetLocalPosition(icon.LocalPosition());
}

} // namespace Velmor
