/*
 * Shows one filter option as a button whose width, label and colour follow whether it is chosen. A
 * tap only reports to the click action; the look changes when SetSelected is called, which either
 * jumps to the new width or starts a routine that eases to it. SetOption has to come before any
 * width change, because the label texts are read from the option.
 */
#include "client/ui/lists/MenuFilterButton.h"

#include "client/ui/text/TextLocalizer.h"
#include "platform/assets/Authoring.h"
#include "platform/math/Interpolation.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void MenuFilterButton::Describe(Type<MenuFilterButton>& type) {
    type.Base<ChoiceButton>()
        .Field("m_scaleCurve", &MenuFilterButton::m_scaleCurve)
        .Field("m_scaleTime", &MenuFilterButton::m_scaleTime)
        .Field("m_completelyDisable", &MenuFilterButton::m_completelyDisable)
        .Field("m_selectedColor", &MenuFilterButton::m_selectedColor)
        .Field("m_unselectedColor", &MenuFilterButton::m_unselectedColor);
}

void MenuFilterButton::OnWake() {
    m_button->OnClick().Add(this, &MenuFilterButton::OnButtonClick);
}

void MenuFilterButton::OnDisable() {
    // Jumps to the final width, so that a button hidden midway does not come back half widened.
    if (m_isChangingWidth) {
        FinishWidthChange();
    }
}

void MenuFilterButton::SetOption(Ref<const MenuFilterOption> filterOption, int index, ClickAction clickAction) {
    m_filterOption = std::move(filterOption);
    m_index = index;
    m_clickAction = std::move(clickAction);
    m_shouldUpdateNotification = true;
    NoteAuthoredSizes();
    if (m_textLocalizer) {
        m_textLocalizer->UpdateText();
    }
    // Read back from the label, so the localizer has to have updated it first.
    m_localizedText = m_textLocalizer ? m_text->Text() : m_filterOption->m_displayString;
    ShowText(m_localizedText);
}

void MenuFilterButton::OnButtonClick() {
    // Called through a copy, so the action may replace m_clickAction, for instance by way of
    // SetOption, while it runs.
    if (const ClickAction action = m_clickAction) {
        action(m_index, m_filterOption, false, true);
    }
}

void MenuFilterButton::SetSelected(bool selected, bool allowLerp) {
    const bool wasSelected = std::exchange(m_selected, selected);
    m_button->SetInteractable(!selected);
    UpdateTextColor();
    ShowMarker(selected);
    if (!m_filterOption) {
        return;
    }
    if (m_notifImg) {
        m_notifImg->Owner()->SetActive(!selected);
    }
    // Only raises the flag, so a check that is still waiting is not lost.
    m_shouldUpdateNotification |= wasSelected;

    const bool canAnimate = allowLerp && m_scaleCurve != Curve() && IsActiveAndEnabled();
    if (canAnimate && selected != wasSelected) {
        StartWidthChange();
    } else if (!canAnimate || !m_isChangingWidth) {
        FinishWidthChange();
    }
}

void MenuFilterButton::StartWidthChange() {
    ShowLabel(m_filterOption->m_textspriteString, m_selected);
    m_text->SetText(m_filterOption->m_textspriteString);
    if (std::exchange(m_isChangingWidth, true)) {
        // Turns a running change around without a second routine. At 0.2 of 0.5 seconds the timer
        // becomes 0.3, and since m_selected has flipped, the ends of the Lerp swap too. The width
        // carries on without a jump if the curve is symmetric.
        m_timer = m_scaleTime - m_timer;
    } else {
        m_widthChange = StartRoutine(ChangeWidth());
    }
}

Routine MenuFilterButton::ChangeWidth() {
    for (m_timer = 0; m_timer < m_scaleTime;) {
        const float progress = m_scaleCurve.Evaluate(m_timer / m_scaleTime);
        m_layoutElement->SetPreferredWidth(Lerp(WidthWhen(!m_selected), WidthWhen(m_selected), progress));
        m_timer += FrameTime::Delta();
        co_await NextFrame();
    }
    FinishWidthChange();
}

void MenuFilterButton::FinishWidthChange() {
    m_isChangingWidth = false;
    m_widthChange.Stop();
    m_layoutElement->SetPreferredWidth(WidthWhen(m_selected));
    ShowLabel(m_filterOption->m_textspriteString, m_selected);
}

void MenuFilterButton::SetButtonEnabled(bool buttonEnabled) {
    m_button->SetEnabled(buttonEnabled && !m_completelyDisable);
    const Handle<Graphic> graphic = m_button->TargetGraphic();
    // Noted once, before the first dimming, so repeated calls do not darken the button further.
    if (!m_orgButtonColor) {
        m_orgButtonColor = graphic->GetColor();
    }
    graphic->SetColor(m_button->IsEnabled() ? *m_orgButtonColor : Dimmed(*m_orgButtonColor));
    UpdateTextColor();
}

void MenuFilterButton::UpdateNotification() {
    // The flag falls only when the check can really run, so a hidden button catches up later.
    if (m_shouldUpdateNotification && m_notifImg && m_filterOption && Owner()->IsActiveSelf()) {
        m_shouldUpdateNotification = false;
        const auto& hasNews = m_filterOption->m_notifEnabledFunc;
        m_notifImg->SetEnabled(hasNews && hasNews(*this));
    }
}

void MenuFilterButton::UpdateTextColor() const {
    ShowLabelColor(m_selected ? m_selectedColor : m_unselectedColor);
}

} // namespace Velmor
