/*
 * Switches a marker object on and off each late update, so that it shows only while neither the
 * prompt nor the manager hides it.
 */
#include "client/ui/prompts/RectTransformPrompt.h"

#include "client/ui/prompts/PromptManager.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void RectTransformPrompt::Describe(Type<RectTransformPrompt>& type) {
    type.Base<Prompt>().Field("m_marker", &RectTransformPrompt::m_marker);
}

void RectTransformPrompt::LateUpdate() {
    Prompt::LateUpdate();
    m_marker->SetActive(!HideThis() && !PromptManager::HidePrompts());
}

} // namespace Velmor
