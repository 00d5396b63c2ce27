/*
 * Hangs a pointing image on one corner of a button and takes the button's click ahead of it.
 * Binding restarts a short wait during which the image stays hidden. LateUpdate then picks the
 * corner once through UpdateAnchors, which weighs the half of the screen against the room inside a
 * clipping ancestor. A click arrives in Prompt::OnClick, which reports it if allowed, and ends in
 * AfterOnClick, which hands it on to the button.
 */
#include "client/ui/prompts/ButtonPrompt.h"

#include <optional>

#include "client/frame/views/RectTransformExtensions.h"
#include "client/ui/prompts/PromptManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

constexpr float CalculateAnchorWaitTime = 0.5f;
constexpr float Anchored = -1;

/// The screen box of the nearest rectangle above this one that cuts off what is drawn outside it, as a list does.
std::optional<Rect> ClipAround(const UiRect& rect) {
    // The walk starts at the parent, so a rectangle that clips its own children does not count for
    // itself.
    for (Ptr<UiRect> step = rect.ParentRect(); step; step = step->ParentRect()) {
        bool surface = false;
        for (const Handle<Widget>& widget : step->Widgets()) {
            if (widget && widget->IsActiveAndEnabled() && widget->ClipsChildren()) {
                return step->ScreenRect();
            }
            surface = surface || (widget && widget->IsSurface());
        }
        // Tested after all widgets of this step, so a surface that also clips still gives its box.
        if (surface) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace

void ButtonPrompt::Describe(Type<ButtonPrompt>& type) {
    type.Base<Prompt>()
        .Field("m_visualElement", &ButtonPrompt::m_visualElement)
        .Field("m_lowerRightSprite", &ButtonPrompt::m_lowerRightSprite)
        .Field("m_lowerLeftSprite", &ButtonPrompt::m_lowerLeftSprite)
        .Field("m_upperRightSprite", &ButtonPrompt::m_upperRightSprite)
        .Field("m_upperLeftSprite", &ButtonPrompt::m_upperLeftSprite)
        .Field("m_extraInteractable", &ButtonPrompt::m_extraInteractable);
}

bool ButtonPrompt::CanInvokeOnClick() const {
    // While the image is off, as during the wait for the anchor, a click is not reported, though
    // OnClick still passes it on to the button.
    return Prompt::CanInvokeOnClick() && m_visualElement->IsEnabled() && (m_lifeTime <= 0 || m_lifeTimeTimer > 0);
}

void ButtonPrompt::UpdateAnchors(const UiRect& rect) {
    const auto hang = [this](Ptr<const Sprite> sprite, AnchorPreset corner, Vector3 degrees) {
        m_visualElement->SetSprite(sprite);
        RectTransformExtensions::SetAnchor(*Cast<UiRect>(GetTransform()), corner);
        GetTransform()->SetLocalEulerAngles(degrees);
    };
    const PixelSize screen = World::Screen().size;
    // A position exactly on the middle counts as left and lower.
    bool right = rect.Position().x > static_cast<float>(screen.width) / 2;
    bool upper = rect.Position().y > static_cast<float>(screen.height) / 2;
    // The hand lies below a button in the upper half of the screen and above one in the lower half, on the side of the
    // middle. Where a list around the corner that it hangs on would cut it off there, but leaves more room on the other
    // side, it goes there.
    const Ptr<UiRect> holder = UiRect::Of(GetTransform()->Parent());
    // The half of the screen comes from the rectangle passed in, but the room is measured around
    // the prompt's parent, because that is what it hangs on.
    if (const std::optional<Rect> clip = holder ? ClipAround(*holder) : std::nullopt) {
        const Rect button = holder->ScreenRect();
        const Vector2 reach = m_visualElement->GetRect()->ScreenRect().Size();
        const float below = button.y - clip->y;
        const float above = clip->YMax() - button.YMax();
        const float leftOf = button.x - clip->x;
        const float rightOf = clip->XMax() - button.XMax();
        // For an upper button at y 640 to 700 in a list from 620 to 1000, with a hand 90 high,
        // below is 20 and above is 300, so the hand moves above. If the other side has no more
        // room, it stays.
        if (upper ? below < reach.y && above > below : above < reach.y && below > above) {
            upper = !upper;
        }
        if (right ? leftOf < reach.x && rightOf > leftOf : rightOf < reach.x && leftOf > rightOf) {
            right = !right;
        }
    }
    // The anchor is the corner that faces the middle: on a 1920 by 1080 screen, a button at (1500,
    // 900) is right and upper, so the hand takes its bottom left.
    if (right && upper) {
        hang(m_upperRightSprite, AnchorPreset::BottomLeft, {180, 0, 0});
    } else if (right) {
        hang(m_lowerRightSprite, AnchorPreset::TopLeft, {0, 0, 0});
    } else if (upper) {
        hang(m_upperLeftSprite, AnchorPreset::BottomRight, {0, 0, 180});
    } else {
        hang(m_lowerLeftSprite, AnchorPreset::TopRight, {0, 0, 280});
    }
}

void ButtonPrompt::LateUpdate() {
    Prompt::LateUpdate();
    float& wait = m_waitToCalculateAnchorTimer;
    // With frames of 0.2 seconds the timer reads 0.2, 0.4 and 0.6, and the call that finds 0.6
    // both shows the image and anchors it.
    const bool settled = wait > CalculateAnchorWaitTime || wait < 0;
    m_visualElement->SetEnabled(settled && !HideThis() && !PromptManager::HidePrompts());

    if (wait >= CalculateAnchorWaitTime) {
        // Leaves the counting for good until OnSetElement sets the timer to 0 again, so a button
        // that moves later keeps the corner chosen here.
        wait = Anchored;
        if (const Handle<Button> button = PromptElement()) {
            UpdateAnchors(*button->GetRect());
        }
    } else if (wait >= 0) {
        wait += FrameTime::Delta();
    }
}

void ButtonPrompt::SetClickEvent() {
    // The flag keeps a prompt that is bound again while still hooked from adding a second
    // override.
    if (!std::exchange(m_hasSetClickEvent, true)) {
        PromptManager::ButtonEvents().AddOverrideToButton<Prompt>(PromptElement(), this, &Prompt::OnClick);
    }
}

void ButtonPrompt::RemoveClickEventInternal() {
    if (std::exchange(m_hasSetClickEvent, false)) {
        PromptManager::ButtonEvents().RemoveOverrideFromButton<Prompt>(PromptElement(), this, &Prompt::OnClick);
    }
}

void ButtonPrompt::AfterOnClick() {
    // The override goes first, and then the button's own event is fired, whether or not the prompt
    // reported the click.
    RemoveClickEvent();
    PromptElement()->OnClick().Invoke();
}

} // namespace Velmor
