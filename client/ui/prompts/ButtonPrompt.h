#pragma once

#include "client/ui/prompts/Prompt.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

/// Points at a button from the side that faces the middle of the screen, and hears its click before the button does.
class ButtonPrompt final : public PromptFor<Button> {
public:
    static void Describe(Type<ButtonPrompt>& type);

    bool HideThis() const override { return !m_extraInteractable || Prompt::HideThis(); }
    bool CanInvokeOnClick() const override;

    /// Hangs it on a corner of its parent, chosen by where on the screen the rectangle lies and by the room that a list
    /// around it leaves.
    void UpdateAnchors(const UiRect& rect);
    const Handle<Image>& VisualElement() const { return m_visualElement; }

    bool m_extraInteractable = true;

private:
    void LateUpdate() override;
    void OnSetElement() override { m_waitToCalculateAnchorTimer = 0; }
    void SetClickEvent() override;
    void RemoveClickEventInternal() override;
    void AfterOnClick() override;

    Handle<Image> m_visualElement;
    Ptr<const Sprite> m_lowerRightSprite;
    Ptr<const Sprite> m_lowerLeftSprite;
    Ptr<const Sprite> m_upperRightSprite;
    Ptr<const Sprite> m_upperLeftSprite;
    bool m_hasSetClickEvent = false;
    /// Counts up while the button's layout settles, and is -1 once the prompt is anchored.
    float m_waitToCalculateAnchorTimer = 0;
};

} // namespace Velmor
