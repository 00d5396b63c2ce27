/*
 * Gives a window its showing, hiding, sounds and delayed close. Hide first offers the window to
 * WindowManager::Close, and switches the object off itself only when the manager does not take it.
 * The sounds follow the object being enabled and disabled, so they also play when a covered window
 * is deactivated and comes back.
 */
#include "client/ui/windows/Window.h"

#include "client/ui/sound/SoundManager.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float HideDelaySeconds = 0.5f;

void PlaySound(const AssetReference& sound) {
    if (!World::IsEnding()) {
        SoundManager::Play(sound);
    }
}

} // namespace

void Window::Describe(Type<Window>& type) {
    type.Base<StateBehaviour>()
        .OptionalField("m_headline", &Window::m_headline)
        .Field("m_canOnlyExistOne", &Window::m_canOnlyExistOne)
        .Field("m_canHideWithFadeBackground", &Window::m_canHideWithFadeBackground)
        .Field("m_noSounds", &Window::m_noSounds)
        .OptionalField("m_showClip", &Window::m_showClip)
        .Operation("Show", &Window::Show)
        .Operation("Hide", &Window::Hide);
}

Window::Window() {
    m_addStateWhenEnabled = false;
}

void Window::Show() {
    SimpleShow();
    OnShow();
}

void Window::SimpleShow() {
    Owner()->SetActive(true);
}

void Window::Hide() {
    if (!IsAlive() || WindowManager::Close(this)) {
        return;
    }
    // A window made by the manager has a key, so one that is already closed and kept for reuse
    // stops here without a second OnHide.
    const bool standsInScene = m_windowKey.empty();
    if (standsInScene && Owner()->IsActiveSelf()) {
        OnHide();
        Owner()->SetActive(false);
    }
}

void Window::HideAfterTime() {
    m_shouldHide = true;
    m_shouldHideSeconds = HideDelaySeconds;
}

void Window::OnEnable() {
    StateBehaviour::OnEnable();
    if (!m_noSounds) {
        PlaySound(m_showClip.IsValid() ? m_showClip : WindowManager::ShowSound());
    }
}

void Window::OnDisable() {
    StateBehaviour::OnDisable();
    if (!m_noSounds) {
        PlaySound(WindowManager::HideSound());
    }
}

void Window::LateUpdate() {
    if (!m_shouldHide) {
        return;
    }
    if (m_shouldHideSeconds > 0) {
        // At 0.2 seconds a frame, 0.5 falls to 0.3, 0.1 and -0.1, and the fourth frame hides the
        // window.
        m_shouldHideSeconds -= FrameTime::Delta();
        return;
    }
    m_shouldHide = false;
    Hide();
}

} // namespace Velmor
