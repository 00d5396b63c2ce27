// The cutscene's buttons under the finger, pressed and let go while the rest of the interface takes no input.
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Lists.h"
#include "platform/input/Input.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void CutsceneManager::HandleButtons() {
    if (!m_dialogueCanvas->IsActiveSelf() || Input::IsUiEnabled()) {
        // While the interface takes input, the buttons hear the pointer themselves.
        ReleaseSelectedButton();
        return;
    }
    if (EventSystemController::HardBlock()) {
        ReleaseSelectedButton();
        return;
    }
    const Pointers& pointers = Input::Raw();
    const Touch* touch = pointers.Primary();
    if (!touch) {
        ReleaseSelectedButton();
        return;
    }
    // What a finger would touch there, whether the interface listens or not.
    const Handle<SceneObject> touched = Input::UiAt(touch->position);
    const auto contains = [&touched](const Handle<Button>& button) {
        return touched && touched->GetTransform()->IsWithin(*button->GetTransform());
    };
    if (touch->began) {
        m_selectedButton = FirstOrDefault(m_buttons, [&](const Handle<Button>& button) {
            return button && button->IsActiveAndEnabled() && contains(button);
        });
        if (m_selectedButton) {
            m_selectedButton->OnPointerDown(*touch);
        }
    }
    if (!m_selectedButton) {
        return;
    }
    const bool inside = contains(m_selectedButton);
    if (!inside) {
        ReleaseSelectedButton();
    } else if (touch->ended) {
        const Handle<Button> button = std::exchange(m_selectedButton, nullptr);
        button->OnPointerUp(*touch, !touch->canceled);
        if (m_buttonClickSound.IsValid()) {
            SoundManager::Play(m_buttonClickSound);
        }
    } else {
        m_selectedButton->OnPointerHeld(*touch, true);
    }
}

void CutsceneManager::ReleaseSelectedButton() {
    if (const Handle<Button> button = std::exchange(m_selectedButton, nullptr)) {
        Touch none;
        button->OnPointerUp(none, false);
    }
}

} // namespace Velmor
