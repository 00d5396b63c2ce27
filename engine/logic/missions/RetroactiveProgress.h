#pragma once

#include <vector>

#include "core/Pointers.h"

namespace Velmor {

class ActiveMission;
class PlayerSave;

namespace MissionLogic {

/// Gives the retroactive missions among these the progress that the save shows, so that a mission which is unlocked
/// late does not ask for what the player has already done.
void SetRetroactiveMissionProgress(const std::vector<Ref<ActiveMission>>& missions, const PlayerSave& save);

} // namespace MissionLogic

} // namespace Velmor
