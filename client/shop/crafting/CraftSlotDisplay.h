#pragma once

#include <functional>

#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class CraftRecipeRecord;
class CraftSlot;
class Image;
class Label;
class SceneObject;
class UIScaleTween;

/// One busy craft slot under the craft button: what is made, how long it still takes, and whether it can be collected.
class CraftSlotDisplay final : public Component {
public:
    using ClickAction = std::function<void(CraftSlotDisplay&)>;

    static void Describe(Type<CraftSlotDisplay>& type);

    void Setup(Ref<CraftSlot> craftSlot, ClickAction clickAction);
    /// Frees the display for another slot.
    void RemoveCraftSlot();
    void TimerTick();
    void IsReady();
    void CheckDoubleCraft();
    void OnButtonClicked();

    /// None while the display is free.
    const Ref<CraftSlot>& GetCraftSlot() const { return m_craftSlot; }

    Handle<Button> m_button;
    Handle<Image> m_boxImage;
    Handle<Image> m_fillImage;
    Handle<Image> m_displayImage;
    Handle<Label> m_timerText;
    Handle<SceneObject> m_claimHighlight;

private:
    void OnDestroy() override;
    void Subscribe();
    void Unsubscribe();

    Handle<UIScaleTween> m_uiTween;
    Handle<Image> m_doubleChanceIndicator;
    AssetReferenceT<AudioClip> m_craftStartedSound;
    AssetReferenceT<AudioClip> m_slotFinishedSound;
    float m_timerFontSize = 30;
    float m_claimFontSize = 40;

    Ref<CraftSlot> m_craftSlot;
    ClickAction m_clickAction;
    Ref<CraftRecipeRecord> m_craftRecipeRecord;
};

} // namespace Velmor
