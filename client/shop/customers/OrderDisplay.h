#pragma once

#include <functional>

#include "engine/state/customers/BaseOrder.h"
#include "platform/math/Color.h"
#include "platform/math/Vectors.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Button;
class Camera;
class Image;
class ItemQualityVisuals;
class Label;
class ResourceRecord;
class ResourceScriptable;
class Transform;
class Canvas;
class UiRect;

/// The card above a customer's head: what it orders, how much of it the player holds and what it pays. It is small
/// while the customer is not selected and grows when the customer's panel opens.
class OrderDisplay final : public Component {
public:
    static void Describe(Type<OrderDisplay>& type);

    /// `arrowButtonAction` hears 1 for the next customer and -1 for the previous one.
    void Setup(std::function<void(int)> arrowButtonAction, std::function<void(Handle<OrderDisplay>)> displayClickAction,
               Handle<Camera> camera);
    void SetSize(bool expanded);
    void SetOrder(const Ref<BaseOrder>& order);
    /// Shown only on an expanded card.
    void SetOutline(bool outlineOn);
    void SetComplete(bool completed);
    /// Marks an order whose good the player cannot craft yet.
    void SetFindIndicator();

    const Ref<BaseOrder>& Order() const { return m_order; }
    bool IsExpanded() const { return m_isExpanded; }
    Color DefaultTextMaterial() const { return m_textMaterialDefault; }
    void SetDefaultTextMaterial(Color material) { m_textMaterialDefault = material; }
    Handle<Image> CostResourceImage() const { return m_costResourceImg; }
    Handle<Label> CostAmountText() const { return m_costAmountText; }
    /// The card itself, without the arrows beside it.
    Handle<UiRect> Face() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void FaceCamera() const;
    /// What the player holds of the ordered good, which claims and sales change while the card shows.
    void ShowHeld();
    void OnHeldChanged(ResourceRecord& record, int change);

    Handle<Canvas> m_canvas;
    Handle<Button> m_displayButton;
    Handle<Image> m_bgImage;
    Handle<SceneObject> m_expandedElementsParent;
    Handle<SceneObject> m_outlineImage;
    Handle<SceneObject> m_checkmark;
    Handle<Image> m_costResourceImg;
    Handle<Label> m_costAmountText;
    Handle<Label> m_costResourceNameText;
    Handle<Label> m_inventoryAmountText;
    Handle<Label> m_goldAmountText;
    Ptr<const ResourceScriptable> m_goldResource;
    Handle<Button> m_rightArrowButton;
    Handle<Button> m_leftArrowButton;
    Handle<SceneObject> m_findIndicator;
    float m_width = 1;
    float m_expandedWidth = 2;
    Color m_textColCanDeliver;
    Color m_textColDefault;
    /// The amount label's outline: the text material of the card.
    Color m_textMaterialCanDeliver;
    Color m_textMaterialDefault;

    Handle<Transform> m_cameraTransform;
    Quaternion m_orgRotation;
    bool m_isExpanded = false;
    Handle<ItemQualityVisuals> m_itemQualityVisualInstance;
    Ref<BaseOrder> m_order;
};

} // namespace Velmor
