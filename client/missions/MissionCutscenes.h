#pragma once

#include "platform/assets/AssetReference.h"

namespace Velmor {

/// What the mission screens ask of the cutscene player.
namespace MissionCutscenes {

/// The name under which a cutscene waits in the window queue.
inline constexpr const char* QueuedType = "CutsceneManager";

bool IsPlaying();
void Play(const AssetReference& cutscene);
/// The next cutscene waits that long before it shows.
void SetShowDelay(float seconds);

} // namespace MissionCutscenes

} // namespace Velmor
