/*
 * Gives pointer events a visible and audible answer: a press tints the sprite, plays the click
 * sound and begins an object drag on the touch camera. MouseUp and MouseCanceled both end in
 * LetGo, which undoes the tint and the drag.
 */
#include "client/ui/pointer/WorldButton.h"

#include "client/ui/sound/SoundManager.h"
#include "platform/assets/Authoring.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {

void WorldButton::Describe(Type<WorldButton>& type) {
    type.Base<OnMouseBehaviour>()
        .Field("m_normalColor", &WorldButton::m_normalColor)
        .Field("m_pressedColor", &WorldButton::m_pressedColor)
        .Field("m_disabledColor", &WorldButton::m_disabledColor)
        .OptionalField("m_spriteRenderer", &WorldButton::m_spriteRenderer)
        .OptionalField("m_worldButtonClickSound", &WorldButton::m_worldButtonClickSound);
}

void WorldButton::SetNormalColor() {
    ShowColor(m_normalColor);
}

void WorldButton::MouseDown() {
    TouchCameraController::BeginObjectDrag();
    ShowColor(m_pressedColor);
    m_buttonIsPressed = true;
    SoundManager::Play(m_worldButtonClickSound);
}

void WorldButton::MouseExit() {
    // Leaving the sprite only resets its look; the camera's object drag lasts until LetGo.
    SetNormalColor();
    m_buttonIsPressed = false;
}

void WorldButton::OnInteractabilityChanged() {
    MouseCanceled();
    SetNormalColor();
}

void WorldButton::LetGo() {
    // A normal release gets here twice, through MouseUp and then MouseCanceled, so these steps
    // must bear repeating.
    TouchCameraController::CancelObjectDrag();
    SetNormalColor();
    m_buttonIsPressed = false;
}

void WorldButton::ShowColor(Color whileInteractable) {
    if (m_spriteRenderer) {
        // The disabled color overrides whichever color the caller asked for.
        m_spriteRenderer->SetColor(Interactable() ? whileInteractable : m_disabledColor);
    }
}

} // namespace Velmor
