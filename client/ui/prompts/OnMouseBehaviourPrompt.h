#pragma once

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/prompts/Prompt.h"

namespace Velmor {

class SpriteRenderer;

/// Points at an object of the world, and reports when the player lets go of it.
class OnMouseBehaviourPrompt : public PromptFor<OnMouseBehaviour> {
public:
    static void Describe(Type<OnMouseBehaviourPrompt>& type);

    /// Brings the camera to the prompt the first time that it shows.
    bool m_moveCameraToThis = false;

protected:
    void LateUpdate() override;
    void SetClickEvent() override;
    void RemoveClickEventInternal() override;
    void AfterOnClick() override {}

    Handle<SpriteRenderer> m_spriteRenderer;

private:
    void FaceCamera() const;

    bool m_hasSetClickEvent = false;
};

} // namespace Velmor
