/*
 * Passes each call straight on to CutsceneManager and keeps no state, so the mission screens need
 * not include that class's header.
 */
#include "client/missions/MissionCutscenes.h"

#include "client/characters/cutscenes/CutsceneManager.h"

namespace Velmor::MissionCutscenes {

bool IsPlaying() {
    return CutsceneManager::IsPlaying();
}

void Play(const AssetReference& cutscene) {
    CutsceneManager::PlayCutscene(cutscene);
}

void SetShowDelay(float seconds) {
    CutsceneManager::SetShowDelay(seconds);
}

} // namespace Velmor::MissionCutscenes
