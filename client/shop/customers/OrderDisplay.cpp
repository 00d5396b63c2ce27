/*
 * Fills and sizes one order card and keeps it turned with the camera. Setup hands over the camera
 * and the click actions, SetOrder stores the order and draws its good, quality and reward, and
 * ShowHeld draws the player's stock against it. While the card is enabled, resource events lead to
 * ShowHeld as well, and enabling it counts afresh, so a hidden card needs no events. SetSize
 * records the expanded state, which SetOutline reads, so the size has to be set before the
 * outline.
 */
#include "client/shop/customers/OrderDisplay.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/resources/ItemQualityVisuals.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// Takes an unset handle too, so that callers can pass optional parts of the card without a check
// of their own.
void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

// The object handles registered with Field are used below without a null check, while the optional
// ones are tested first. Making a required handle optional therefore means adding checks wherever
// it is used.
void OrderDisplay::Describe(Type<OrderDisplay>& type) {
    type.Base<Component>()
        .OptionalField("m_canvas", &OrderDisplay::m_canvas)
        .OptionalField("m_displayButton", &OrderDisplay::m_displayButton)
        .Field("m_bgImage", &OrderDisplay::m_bgImage)
        .Field("m_expandedElementsParent", &OrderDisplay::m_expandedElementsParent)
        .OptionalField("m_outlineImage", &OrderDisplay::m_outlineImage)
        .OptionalField("m_checkmark", &OrderDisplay::m_checkmark)
        .Field("m_costResourceImg", &OrderDisplay::m_costResourceImg)
        .Field("m_costAmountText", &OrderDisplay::m_costAmountText)
        .OptionalField("m_costResourceNameText", &OrderDisplay::m_costResourceNameText)
        .OptionalField("m_inventoryAmountText", &OrderDisplay::m_inventoryAmountText)
        .OptionalField("m_goldAmountText", &OrderDisplay::m_goldAmountText)
        .OptionalField("m_goldResource", &OrderDisplay::m_goldResource)
        .OptionalField("m_rightArrowButton", &OrderDisplay::m_rightArrowButton)
        .OptionalField("m_leftArrowButton", &OrderDisplay::m_leftArrowButton)
        .OptionalField("m_findIndicator", &OrderDisplay::m_findIndicator)
        .OptionalField("m_width", &OrderDisplay::m_width)
        .OptionalField("m_expandedWidth", &OrderDisplay::m_expandedWidth)
        .OptionalField("m_textColCanDeliver", &OrderDisplay::m_textColCanDeliver)
        .OptionalField("m_textColDefault", &OrderDisplay::m_textColDefault)
        .OptionalField("m_textMaterialCanDeliver", &OrderDisplay::m_textMaterialCanDeliver)
        .OptionalField("m_textMaterialDefault", &OrderDisplay::m_textMaterialDefault);
}

// The rotation that the card has at this moment becomes its offset from the camera, which
// FaceCamera applies from then on. Without a camera the transform stays null and the card keeps
// its own rotation.
void OrderDisplay::Setup(std::function<void(int)> arrowButtonAction,
                         std::function<void(Handle<OrderDisplay>)> displayClickAction, Handle<Camera> camera) {
    if (m_canvas) {
        m_canvas->SetCamera(camera);
    }
    m_cameraTransform = camera ? camera->GetTransform() : nullptr;
    m_orgRotation = GetTransform()->Rotation();
    if (m_rightArrowButton && m_leftArrowButton) {
        // Clearing first keeps one action per button when Setup runs again; otherwise one click
        // would step several customers on.
        m_rightArrowButton->OnClick().Clear();
        m_rightArrowButton->OnClick().Add(this, [arrowButtonAction] { arrowButtonAction(1); });
        m_leftArrowButton->OnClick().Clear();
        m_leftArrowButton->OnClick().Add(this, [arrowButtonAction] { arrowButtonAction(-1); });
    }
    if (m_displayButton) {
        m_displayButton->OnClick().Clear();
        // A regular customer's card has no action of its own.
        if (displayClickAction) {
            m_displayButton->OnClick().Add(this, [this, displayClickAction] { displayClickAction(this); });
        }
    }
    // The card starts small, whatever state it was authored in.
    SetSize(false);
}

// Turning here as well as in Update spares the card a first frame with an outdated rotation.
void OrderDisplay::OnEnable() {
    FaceCamera();
    ResourceRecord::OnAnyResourceAdded.Add(this, &OrderDisplay::OnHeldChanged);
    ResourceRecord::OnAnyResourceRemoved.Add(this, &OrderDisplay::OnHeldChanged);
    // What changed while the card was hidden.
    ShowHeld();
}

void OrderDisplay::OnDisable() {
    ResourceRecord::OnAnyResourceAdded.Remove(this, &OrderDisplay::OnHeldChanged);
    ResourceRecord::OnAnyResourceRemoved.Remove(this, &OrderDisplay::OnHeldChanged);
}

void OrderDisplay::OnHeldChanged(ResourceRecord& record, int) {
    // Events can arrive before SetOrder has run, hence the test for an order. The change in amount
    // is ignored, because ShowHeld counts the whole stock again.
    if (m_order && record.GetResource() == m_order->cost.resource) {
        ShowHeld();
    }
}

void OrderDisplay::Update() {
    FaceCamera();
}

void OrderDisplay::FaceCamera() const {
    if (m_cameraTransform) {
        // The stored rotation is applied within the camera's frame: a card set up with no rotation
        // takes exactly the camera's, and one set up with a tilt keeps that tilt as seen from the
        // camera.
        GetTransform()->SetRotation(m_cameraTransform->Rotation() * m_orgRotation);
    }
}

// Gives back the sprite that SetOrder had the loader put on this image.
void OrderDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_costResourceImg);
}

void OrderDisplay::SetSize(bool expanded) {
    m_isExpanded = expanded;
    m_expandedElementsParent->SetActive(expanded);
    UiRect& background = *m_bgImage->GetRect();
    // Only the width changes; the height is read back and kept.
    background.SetSizeDelta({expanded ? m_expandedWidth : m_width, background.SizeDelta().y});
    m_costAmountText->SetEnabled(expanded);
    // A small card lets pointers through its canvas; only an expanded one takes them.
    if (m_canvas) {
        m_canvas->SetCatchesPointers(expanded);
    }
    // The right arrow stands for both, since they are switched together, and nothing is done when
    // they are already in the wanted state.
    if (m_rightArrowButton && m_leftArrowButton && m_rightArrowButton->Owner()->IsActiveSelf() != expanded) {
        m_rightArrowButton->Owner()->SetActive(expanded);
        m_leftArrowButton->Owner()->SetActive(expanded);
    }
}

// A null order leaves the previous one on the card.
void OrderDisplay::SetOrder(const Ref<BaseOrder>& order) {
    if (!order) {
        return;
    }
    m_order = order;
    const CraftedItemAmount& cost = order->cost;
    const Ptr<const ResourceScriptable> design = ResourceScriptable::Instances[*cost.resource];
    ContentLoader::SetSprite(design->m_spriteRef, m_costResourceImg);
    // Needs m_order, which is set above; with no order ShowHeld returns at once.
    ShowHeld();
    if (m_costResourceNameText) {
        m_costResourceNameText->SetText(LocalizationExtensions::GetLocalizedName(*cost.resource));
    }
    if (cost.quality > ItemQuality::Common) {
        // The previous visual is passed back in, and the result replaces the handle.
        m_itemQualityVisualInstance = ItemQualityVisuals::Setup(
            cost.quality, *m_costResourceImg->GetRect(), design->m_spriteRef, nullptr, m_itemQualityVisualInstance);
    } else if (m_itemQualityVisualInstance) {
        // The card may have shown a finer good before, whose quality visual must not stay on a
        // common one.
        m_itemQualityVisualInstance->Owner()->SetActive(false);
    }
    if (m_goldAmountText) {
        // Stays 0 when no reward matches or no gold resource is assigned, so the label then reads
        // 0 instead of keeping the last order's number.
        int silver = 0;
        for (const ResourceAmount& reward : order->rewards) {
            if (m_goldResource && reward.resource == m_goldResource->m_baseData) {
                silver = reward.amount;
            }
        }
        m_goldAmountText->SetText(Format("<sprite name=silverbig> {0}", silver));
    }
}

void OrderDisplay::ShowHeld() {
    if (!m_order) {
        return;
    }
    const CraftedItemAmount& cost = m_order->cost;
    const Inventory& inventory = *ResourceSaveData::Instance().inventory;
    const Ref<CraftedItemRecord> record = inventory.GetRecord<CraftedItemRecord>(cost.resource);
    // Better pieces count towards the order too: with 2 of the asked quality and 1 above it, held
    // is 3. A good without a record counts as 0.
    const int held = record ? record->GetAmountOfQualityAndAbove(cost.quality) : 0;
    // A single piece needs no fraction, so only the stock is shown and the amount label is
    // emptied. For an order of 5 with 3 held the label reads "3/5" in the default colours, unless
    // the inventory says that the cost can be removed.
    if (cost.amount == 1) {
        if (m_inventoryAmountText) {
            m_inventoryAmountText->SetText(Format("{0} <sprite name=inventory> ", held));
        }
        m_costAmountText->SetText("");
    } else {
        m_costAmountText->SetText(Format("{0}/{1}", held, cost.amount));
        const bool canDeliver = inventory.CanRemoveResource(cost);
        m_costAmountText->SetColor(canDeliver ? m_textColCanDeliver : m_textColDefault);
        m_costAmountText->SetOutlineColor(canDeliver ? m_textMaterialCanDeliver : m_textMaterialDefault);
    }
}

// Follows SetSize, since this is the same background rectangle that is widened there.
Handle<UiRect> OrderDisplay::Face() const {
    return m_bgImage->GetRect();
}

// Asking for an outline on a small card hides it, and growing the card later does not bring it
// back without another call.
void OrderDisplay::SetOutline(bool outlineOn) {
    SetShown(m_outlineImage, m_isExpanded && outlineOn);
}

void OrderDisplay::SetComplete(bool completed) {
    SetShown(m_checkmark, completed);
    // The checkmark takes the amount's place. SetSize also switches this label, so on an expanded
    // card a later SetSize would bring the amount back.
    m_costAmountText->SetEnabled(!completed);
    if (m_displayButton) {
        m_displayButton->SetInteractable(!completed);
    }
}

void OrderDisplay::SetFindIndicator() {
    if (!m_findIndicator || !m_order) {
        return;
    }
    const RecipeInventory& recipes = *CraftSaveData::Instance().recipeInventory;
    // The indicator shows when there is no recipe record for the ordered good, and goes once
    // SetFindIndicator is called with such a record present.
    SetShown(m_findIndicator, !recipes.GetRecordByCraftedResource(m_order->cost.resource));
}

} // namespace Velmor
