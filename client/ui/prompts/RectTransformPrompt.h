#pragma once

#include "client/ui/prompts/Prompt.h"
#include "platform/ui/UiRect.h"

namespace Velmor {

/// Marks any rectangle of the interface. It never reports a click.
class RectTransformPrompt final : public PromptFor<UiRect> {
public:
    static void Describe(Type<RectTransformPrompt>& type);

private:
    void LateUpdate() override;
    void SetClickEvent() override {}
    void RemoveClickEventInternal() override {}
    void AfterOnClick() override {}

    Handle<SceneObject> m_marker;
};

} // namespace Velmor
