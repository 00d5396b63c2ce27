#include "client/missions/MissionCutscenes.h"

#include "client/ui/windows/WindowManager.h"
#include "platform/scene/Log.h"

namespace Velmor::MissionCutscenes {

bool IsPlaying() {
    return WindowManager::PlayingCutscene() != nullptr;
}

void Play(const AssetReference& cutscene) {
    Log::Error("No cutscene player is built to play " + cutscene.Key());
}

void SetShowDelay(float) {}

} // namespace Velmor::MissionCutscenes
