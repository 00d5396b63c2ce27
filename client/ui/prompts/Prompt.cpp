/*
 * Runs the life of a prompt apart from its looks: the bound element, the delay before it shows,
 * its lifetime and its click. SetElement starts the timers, LateUpdate counts them down, and
 * HideThis turns them into the answer that derived classes draw by.
 */
#include "client/ui/prompts/Prompt.h"

#include "client/frame/state/StateManager.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {

void Prompt::Describe(Type<Prompt>& type) {
    type.Base<Component>().Field("m_showDelay", &Prompt::m_showDelay);
}

void Prompt::SetElement(Handle<Component> element, const PromptOptions& options) {
    // Stored before the click is hooked, because SetClickEvent reads the element back.
    m_element = std::move(element);
    if (options.setClickEvent) {
        SetClickEvent();
    }
    m_extraInfo = options.extraPromptInfo;
    OnSetElement();
    m_lifeTime = m_lifeTimeTimer = options.lifeTime;
    m_hideTimer = m_showDelay;
    m_keepThroughStateChange = options.keepThroughStateChange;
    Owner()->SetActive(true);
    // Brings the visuals in line with the new timers at once, through the derived class's
    // override.
    LateUpdate();
}

bool Prompt::HideThis() const {
    return m_hideTimer > 0 || !IsAlive();
}

void Prompt::OnClick() {
    if (CanInvokeOnClick()) {
        InvokePromptClicked();
    }
    AfterOnClick();
    PromptManager::DeactivatePrompt(this);
}

bool Prompt::CanInvokeOnClick() const {
    return Owner()->IsActiveInHierarchy();
}

void Prompt::InvokePromptClicked() {
    if (Owner()->IsActiveSelf()) {
        OnPromptClicked.Raise(*this);
    }
}

void Prompt::RemoveClickEvent() {
    OnPromptClicked.Clear();
    RemoveClickEventInternal();
}

void Prompt::OnWake() {
    StateManager::OnStateChanged->Add(this, &Prompt::OnStateChanged);
}

void Prompt::OnDestroy() {
    OnPromptDestroyed.Raise();
    // Unhooking can go through the manager, so both steps are skipped once it is gone.
    if (PromptManager::Instance()) {
        RemoveClickEvent();
        PromptManager::RemovePrompt(this);
    }
}

void Prompt::LateUpdate() {
    m_hideTimer -= FrameTime::Delta();
    // A hint that the windows cover would run out unseen, as one in a scene that opens a menu on arrival does.
    if (m_lifeTime > 0 && !HideThis() && !WindowManager::Covers(*GetTransform())) {
        // With a delay of 0.5 and a lifetime of 3, an uncovered prompt vanishes about 3.5 seconds
        // after binding.
        m_lifeTimeTimer -= FrameTime::Delta();
    }
}

void Prompt::OnStateChanged() {
    m_hideTimer = m_showDelay;
    if (m_lifeTime > 0 && !m_keepThroughStateChange) {
        // A spent timer hides the prompt but leaves it active and hooked to its element.
        m_lifeTimeTimer = 0;
    }
}

} // namespace Velmor
