#include "client/characters/cutscenes/CutsceneManager.h"

#include "core/Type.h"
#include "platform/dialogue/DialogueView.h"

namespace Velmor {

void CutsceneManager::Describe(Type<CutsceneManager>& type) {
    type.Base<StateBehaviour>();
}

CutsceneManager::CutsceneManager()
    : m_dialogueRunner(MakeRef<DialogueRunner>()), m_dialogueUI(MakeRef<DialogueView>()) {}

void CutsceneManager::PlayCutscene(const AssetReference& /*cutsceneReference*/) {}

void CutsceneManager::PlayCustomizedCutscene(std::optional<std::string> /*customizeCharacter*/,
                                             std::optional<std::string> /*lineString*/) {}

void CutsceneManager::SetShowDelay(float /*showDelay*/) {}

bool CutsceneManager::IsPlaying() {
    return false;
}

void CutsceneManager::StopCutscene() {}
void CutsceneManager::NextLineButtonClicked() {}
void CutsceneManager::PlaySelectedCutscene() {}

bool CutsceneManager::SetControllerCharacter(CutsceneCharacterController& /*controller*/,
                                             const std::string& /*character*/, const std::string& /*pose*/) {
    return false;
}

void CutsceneManager::OnLineStarted() {}
void CutsceneManager::OnLineUpdate(std::string_view /*line*/) {}
void CutsceneManager::OnLineFinishDisplaying() {}
void CutsceneManager::OnLineEnded() {}
void CutsceneManager::OnDialogueComplete() {}
void CutsceneManager::OnCommand(std::string_view /*text*/) {}
void CutsceneManager::OnInit() {}
void CutsceneManager::Update() {}
void CutsceneManager::OnDestroy() {}

} // namespace Velmor
