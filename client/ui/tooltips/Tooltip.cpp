/*
 * Shows a text or a cloned object in one box and closes it after a time. Both ways end in
 * ShowInternal, which plays the scale tween to open and starts the countdown. When that runs out,
 * the tween plays flipped and its callback closes the box. m_flipMinMax tells opening from
 * closing, and Hide depends on it.
 */
#include "client/ui/tooltips/Tooltip.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/ui/tweens/UIScaleTween.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void Tooltip::Describe(Type<Tooltip>& type) {
    type.Base<Component>()
        .Field("m_parent", &Tooltip::m_parent)
        .Field("m_tooltip", &Tooltip::m_tooltip)
        .Field("m_bgImage", &Tooltip::m_bgImage)
        .Field("m_scaleTweener", &Tooltip::m_scaleTweener)
        .Field("m_text", &Tooltip::m_text)
        .Field("m_templateHolder", &Tooltip::m_templateHolder);
}

void Tooltip::ShowMessage(std::string_view message, float time, bool showBackground) {
    m_text->Owner()->SetActive(true);
    m_templateHolder->Owner()->SetActive(false);
    m_text->SetText(message);
    ShowInternal(time, showBackground);
}

Handle<SceneObject> Tooltip::ShowObject(Ptr<SceneObject> original, float time, bool showBackground) {
    m_text->Owner()->SetActive(false);
    m_templateHolder->Owner()->SetActive(true);
    if (m_instantiatedTemplate) {
        // Inactive, it takes no room in the box for the rest of the frame.
        m_instantiatedTemplate->SetActive(false);
        m_instantiatedTemplate->Destroy();
    }
    m_instantiatedTemplate = Clone(original, m_templateHolder);
    ShowInternal(time, showBackground);
    // The tooltip destroys this clone at the next ShowObject, so callers must not rely on it
    // beyond that.
    return m_instantiatedTemplate;
}

void Tooltip::SetTextColor(std::optional<Color> color) {
    // The first call saves the original colour before changing it, so that an empty colour can
    // bring it back.
    if (!m_orgTextColor) {
        m_orgTextColor = m_text->GetColor();
    }
    m_text->SetColor(color.value_or(*m_orgTextColor));
}

void Tooltip::Show() {
    m_isShowing = true;
    m_parent->SetActive(true);
}

void Tooltip::Hide() {
    // Acts only once closing has begun. A callback that runs while the box is opening or open
    // therefore leaves it alone; HideImmediate closes it in any state.
    if (m_scaleTweener->m_flipMinMax) {
        HideImmediate();
    }
}

void Tooltip::HideImmediate() {
    // Stopped first, so that an old countdown cannot close a box shown later.
    m_countdown.Stop();
    m_timer = 0;
    m_isShowing = false;
    m_parent->SetActive(false);
}

const std::string& Tooltip::Message() const {
    return m_text->Text();
}

void Tooltip::ShowInternal(float time, bool showBackground) {
    // Ends a countdown that is still running, or two of them would lower the same m_timer and the
    // new box would close early.
    if (m_timer > 0) {
        HideImmediate();
    }
    m_timer = time;
    m_bgImage->SetEnabled(showBackground);
    Show();
    m_scaleTweener->m_flipMinMax = false;
    m_scaleTweener->Play();
    // With a time of 0 or less there is no countdown, and the box stays until HideImmediate or
    // another show.
    if (time > 0) {
        m_countdown = StartRoutine(CountDown());
    }
}

Routine Tooltip::CountDown() {
    while (m_timer > 0) {
        co_await NextFrame();
        // Ends at or below 0, so a show during the closing tween skips HideImmediate and just
        // turns the tween round.
        m_timer -= FrameTime::Delta();
    }
    m_scaleTweener->m_flipMinMax = true;
    m_scaleTweener->SetPlayCallback([self = Handle<Tooltip>(this)] { self->Hide(); });
    m_scaleTweener->Play();
}

void ImageTooltip::Describe(Type<ImageTooltip>& type) {
    type.Base<Tooltip>().Field("m_hintImage", &ImageTooltip::m_hintImage);
}

void ImageTooltip::ShowMessage(const AssetReference& sprite, std::string_view message, float time,
                               bool showBackground) {
    // Sets the picture, then leaves text and timing to the base class.
    ContentLoader::SetSprite(sprite, m_hintImage);
    Tooltip::ShowMessage(message, time, showBackground);
}

void TooltipDynamicSize::Describe(Type<TooltipDynamicSize>& type) {
    type.Base<Component>();
}

} // namespace Velmor
