/*
 * Runs one block button at a time behind a dark fade. SetButton stores the button and its options,
 * UpdatePromptVisuals then places the hole, the marker and the message box, and ReadPromptInput
 * turns raw pointer changes into a click. The hole's screen rectangle is the state that links the
 * visual steps: UpdateCutout writes it, and the marker and the box are placed from it. ClearButton
 * drops the button but leaves the fade on, which DeactivateFade ends.
 */
#include "client/ui/prompts/BlockPrompt.h"

#include "client/frame/input/EventSystemController.h"
#include "client/ui/prompts/ButtonPrompt.h"
#include "client/ui/prompts/PromptManager.h"
#include "core/ScopedValue.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

/// The gap that the message box keeps, as a share of its own height and of the marker's.
constexpr float Clearance = 0.1f;

} // namespace

void BlockPrompt::Describe(Type<BlockPrompt>& type) {
    type.Base<Component>()
        .Field("m_canvas", &BlockPrompt::m_canvas)
        .Field("m_fadeImg", &BlockPrompt::m_fadeImg)
        .Field("m_fadeTransform", &BlockPrompt::m_fadeTransform)
        .Field("m_cutoutRepresentation", &BlockPrompt::m_cutoutRepresentation)
        .Field("m_fakePrompt", &BlockPrompt::m_fakePrompt)
        .Field("m_textHolder", &BlockPrompt::m_textHolder)
        .Field("m_textBoxText", &BlockPrompt::m_textBoxText)
        .Field("m_messageButton", &BlockPrompt::m_messageButton);
}

Vector4 BlockPrompt::RemapVector(Vector4 rectangle, Vector2 sourceSize, Vector2 targetSize) {
    // Scales each axis by itself: 100, 200, 300, 400 in an area of 1000 by 800 becomes 50, 100,
    // 150, 200 in one of 500 by 400. Neither side of the source may be 0.
    return rectangle * Vector4(targetSize, targetSize) / Vector4(sourceSize, sourceSize);
}

void BlockPrompt::SetButton(Handle<Button> blockButton, const BlockButtonOptions& options) {
    if (m_blockButton == blockButton) {
        return;
    }
    // Must come before the members are replaced: a pressed old button gets its color back from
    // m_blockButtonOrgColor, which is overwritten below.
    ClearButton();
    m_blockButton = std::move(blockButton);
    m_currentTextString = options.text;
    m_useCutout = options.useCutout;
    m_buttonReadyForActivationFunction = options.buttonReadyForActivationFunction;
    if (const Handle<Graphic> graphic = m_blockButton->TargetGraphic()) {
        m_blockButtonOrgColor = graphic->GetColor();
    }
    m_messageButton->Owner()->SetActive(m_blockButton == m_messageButton);
    SetFade();
}

void BlockPrompt::ClearButton() {
    if (std::exchange(m_pressedBlockButton, false)) {
        // Needs m_blockButton, so it has to precede the reset.
        TintButton(Color::White);
    }
    m_blockButton = nullptr;
    m_buttonReadyForActivationFunction = nullptr;
    m_textHolder->Owner()->SetActive(false);
    RemoveHole();
}

void BlockPrompt::SetFade() {
    m_canvas->SetEnabled(true);
    m_fadeImg->SetEnabled(true);
    // The screen is dark all over until the next UpdatePromptVisuals cuts the hole.
    RemoveHole();
}

void BlockPrompt::DeactivateFade() {
    m_canvas->SetEnabled(false);
    m_fadeImg->SetEnabled(false);
    m_cutoutRepresentation->Owner()->SetActive(false);
}

bool BlockPrompt::IsFadeOn() const {
    return m_fadeImg->IsEnabled();
}

Material& BlockPrompt::CutOutMat() const {
    return m_fadeImg->OwnMaterial();
}

void BlockPrompt::UpdatePromptVisuals() {
    if (!m_blockButton) {
        return;
    }
    const bool ready = IsButtonReady();
    // Goes before SetTextBoxes, whose offset is computed from the hole found here.
    UpdateCutout();
    SetTextBoxes();
    // A button that is not ready keeps its hole but shows no marker.
    m_cutoutRepresentation->Owner()->SetActive(ready && m_lastCutoutScreenDimensions != Vector4());
}

void BlockPrompt::ReadPromptInput() {
    // Needs a block button to be set, because a new press asks for its area at once.
    const Pointers& pointers = Input::Raw();
    if (EventSystemController::HardBlock()) {
        // A hard block drops a press in progress, so the release that follows it does not click.
        TintButton(Color::White);
        m_pressedBlockButton = false;
    } else if (pointers.WentDown()) {
        m_pressedBlockButton = IsButtonReady() && IsPointerOnButton();
        TintButton(m_pressedBlockButton ? m_blockButton->PressedTint() : Color::White);
    } else if (pointers.WentUp() && std::exchange(m_pressedBlockButton, false)) {
        TintButton(Color::White);
        // Tested again on release: the button may have become unready, the pointer may have slid
        // off, or the system may have canceled the touch.
        if (IsButtonReady() && IsPointerOnButton() && !pointers.Primary()->canceled) {
            BlockButtonPressed();
        }
    }
}

bool BlockPrompt::IsButtonReady() const {
    // Without a function the button counts as ready.
    return !m_buttonReadyForActivationFunction || m_buttonReadyForActivationFunction(*m_blockButton);
}

Handle<UiRect> BlockPrompt::ButtonArea() const {
    const Handle<Graphic> graphic = m_blockButton->TargetGraphic();
    // The graphic's rectangle is preferred, and it serves both the hit test and the hole, so what
    // is lit is what can be pressed.
    return graphic ? graphic->GetRect() : m_blockButton->GetRect();
}

bool BlockPrompt::IsPointerOnButton() const {
    return ButtonArea()->ContainsScreenPoint(Input::Raw().Position());
}

void BlockPrompt::TintButton(Color tint) const {
    if (m_blockButton && m_blockButton->TargetGraphic()) {
        // Starts from the stored color each time, so tints do not pile up: 0.8 with a tint of 0.5
        // shows 0.4, and white brings back 0.8.
        m_blockButton->TargetGraphic()->SetColor(m_blockButtonOrgColor * tint);
    }
}

void BlockPrompt::BlockButtonPressed() {
    // A copy, since a handler may clear the prompt or set another button while this one is still
    // in use.
    const Handle<Button> button = m_blockButton;
    // A handler that fails must not leave the player behind the fade.
    Guarded(this, [&] {
        Control::OnAnyClick().Raise(*button);
        OnButtonClicked->Raise();
        // Set after the two general events, so their handlers do not see this button as the
        // executing one yet.
        const ScopedValue executing(s_run->currentExecuteButton, button);
        button->OnClick().Invoke();
    });
    // If a handler has already moved on to another button, that new prompt must not be cleared.
    if (m_blockButton == button && !BlockButtonWillBeClearedManually()) {
        PromptManager::ClearBlockButton();
    }
}

void BlockPrompt::UpdateCutout() {
    // An inactive button gets no hole, so the fade stays closed and the marker hidden.
    if (!m_useCutout || !m_blockButton->Owner()->IsActiveInHierarchy()) {
        RemoveHole();
        return;
    }
    const Rect onScreen = ButtonArea()->ScreenRect();
    m_lastCutoutScreenDimensions = {onScreen.Min(), onScreen.Max()};
    // The material takes shares of the screen: pixel 540 of 1080 becomes 0.5.
    SetCutoutMatVector(RemapVector(m_lastCutoutScreenDimensions, World::ScreenSize(), {1, 1}));

    // The same hole in the units of the fade's own rectangle, for placing interface objects. Its
    // size is the difference of the corners, and its position is the lower left one.
    const Vector4 hole = RemapVector(m_lastCutoutScreenDimensions, World::ScreenSize(), m_fadeTransform->Size());
    m_cutoutRepresentation->SetSizeDelta({hole.z - hole.x, hole.w - hole.y});
    m_cutoutRepresentation->SetAnchoredPosition({hole.x, hole.y});
    // The marker is fitted to the representation, so this follows the two calls that place it.
    m_fakePrompt->UpdateAnchors(*m_cutoutRepresentation);
    m_fakePrompt->VisualElement()->GetRect()->SetAnchoredPosition({});
}

void BlockPrompt::SetCutoutMatVector(Vector4 vector) const {
    CutOutMat().SetVector("_CutoutRect", vector);
}

void BlockPrompt::RemoveHole() {
    // All zeros stand for no hole, which UpdatePromptVisuals tests for.
    m_lastCutoutScreenDimensions = {};
    SetCutoutMatVector({});
    m_cutoutRepresentation->Owner()->SetActive(false);
}

void BlockPrompt::SetTextBoxes() const {
    // The box's own button becomes active only with the box.
    const bool shown = m_blockButton == m_messageButton ||
                       (!m_currentTextString.empty() && m_blockButton->Owner()->IsActiveInHierarchy());
    m_textHolder->Owner()->SetActive(shown);
    if (shown) {
        m_textBoxText->SetText(m_currentTextString);
        m_textHolder->SetAnchoredPosition({0, TextBoxOffset()});
    }
}

/// How far the box must leave the middle of the screen to cover neither the hole nor the marker.
float BlockPrompt::TextBoxOffset() const {
    const Vector2 area = m_fadeTransform->Size();
    const Vector4 hole = RemapVector(m_lastCutoutScreenDimensions, World::ScreenSize(), area);
    // The marker's height plus a tenth is kept free on both sides of the hole: a marker of 100
    // gives a reach of 110.
    const float reach = (1 + Clearance) * m_fakePrompt->VisualElement()->GetRect()->PreferredHeight();
    const float below = hole.y - reach;
    const float above = hole.w + reach;

    const float height = m_textHolder->Size().y;
    // The edges of the box while it rests in the middle: a box of 200 in an area of 1000 spans 400
    // to 600.
    const float top = (area.y + height) / 2;
    const float bottom = (area.y - height) / 2;
    const float down = below - top - Clearance * height;
    const float up = above - bottom + Clearance * height;
    // The lower limit cuts through the box, so it goes down. With a hole from 650 to 750 and a
    // reach of 110, below is 540, and a box of 200 in an area of 1000 moves by 540 - 600 - 20 =
    // -80. It then ends at 520, which is 20 under the limit.
    if (bottom < below && below < top) {
        return down;
    }
    if (bottom < above && above < top) {
        return up;
    }
    // Here the band to keep free is taller than the box on both sides, so neither limit falls
    // inside it and the two tests above miss the overlap.
    if (above > top && below < bottom) {
        return up >= std::abs(down) ? up : down;
    }
    // The box and the band do not meet, so the box stays in the middle.
    return 0;
}

} // namespace Velmor
