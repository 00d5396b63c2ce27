/*
 * Shows a sprite at an object of the world, turns it to the camera each frame that it is visible,
 * and listens for the object's mouse-up event. That event leads to Prompt::OnClick, and because
 * AfterOnClick is empty here, nothing is passed on to the object. On the first visible frame it
 * can also send the camera to itself.
 */
#include "client/ui/prompts/OnMouseBehaviourPrompt.h"

#include "client/frame/input/EventSystemController.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/prompts/PromptManager.h"
#include "platform/assets/Authoring.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

void OnMouseBehaviourPrompt::Describe(Type<OnMouseBehaviourPrompt>& type) {
    type.Base<Prompt>().Field("m_spriteRenderer", &OnMouseBehaviourPrompt::m_spriteRenderer);
}

void OnMouseBehaviourPrompt::LateUpdate() {
    Prompt::LateUpdate();
    const bool inputHeld = EventSystemController::EventSystemIsEnabled() || EventSystemController::HardBlock();
    const bool shown = !inputHeld && !HideThis() && !PromptManager::HidePrompts();
    m_spriteRenderer->SetEnabled(shown);
    if (!shown) {
        return;
    }
    // The early return above keeps the request until the prompt is visible. It is then used up
    // even if there is no TargetCamera.
    if (std::exchange(m_moveCameraToThis, false) && TargetCamera::Instance()) {
        TargetCamera::Instance()->MoveToTarget(GetTransform()->Position(),
                                               {.targetDistance = -1, .waitUntilCanMove = true});
    }
    FaceCamera();
}

void OnMouseBehaviourPrompt::SetClickEvent() {
    if (!std::exchange(m_hasSetClickEvent, true)) {
        PromptElement()->MouseUpEvent.Add(this, &Prompt::OnClick);
    }
}

void OnMouseBehaviourPrompt::RemoveClickEventInternal() {
    // The object may be gone before its prompt, and then there is nothing to unhook from, but the
    // flag is cleared all the same.
    if (std::exchange(m_hasSetClickEvent, false) && PromptElement()) {
        PromptElement()->MouseUpEvent.Remove(this, &Prompt::OnClick);
    }
}

void OnMouseBehaviourPrompt::FaceCamera() const {
    if (const Handle<Camera> camera = Camera::Main()) {
        // The target is the camera's position mirrored through the prompt, so the forward axis
        // points away from the camera: with the prompt at z 10 and the camera at z 0, it looks at
        // z 20.
        GetTransform()->LookAt(2.0f * GetTransform()->Position() - camera->GetTransform()->Position());
    }
}

} // namespace Velmor
