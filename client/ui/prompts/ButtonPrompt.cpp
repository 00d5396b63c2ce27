#include "client/ui/prompts/ButtonPrompt.h"

#include "client/frame/views/RectTransformExtensions.h"
#include "client/ui/prompts/PromptManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

constexpr float CalculateAnchorWaitTime = 0.5f;
constexpr float Anchored = -1;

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
    return Prompt::CanInvokeOnClick() && m_visualElement->IsEnabled() && (m_lifeTime <= 0 || m_lifeTimeTimer > 0);
}

void ButtonPrompt::UpdateAnchors(const UiRect& rect) {
    const auto hang = [this](Ptr<const Sprite> sprite, AnchorPreset corner, Vector3 degrees) {
        m_visualElement->SetSprite(sprite);
        RectTransformExtensions::SetAnchor(*Cast<UiRect>(GetTransform()), corner);
        GetTransform()->SetLocalEulerAngles(degrees);
    };
    const PixelSize screen = World::Screen().size;
    const bool right = rect.Position().x > static_cast<float>(screen.width) / 2;
    const bool upper = rect.Position().y > static_cast<float>(screen.height) / 2;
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
    const bool settled = wait > CalculateAnchorWaitTime || wait < 0;
    m_visualElement->SetEnabled(settled && !HideThis() && !PromptManager::HidePrompts());

    if (wait >= CalculateAnchorWaitTime) {
        wait = Anchored;
        if (const Handle<Button> button = PromptElement()) {
            UpdateAnchors(*button->GetRect());
        }
    } else if (wait >= 0) {
        wait += FrameTime::Delta();
    }
}

void ButtonPrompt::SetClickEvent() {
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
    RemoveClickEvent();
    PromptElement()->OnClick().Invoke();
}

} // namespace Velmor
