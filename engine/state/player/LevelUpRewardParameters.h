#pragma once

#include "engine/state/missions/ClaimMissionRewardParameters.h"

namespace Velmor {

/// The parts of a save that a level's reward may change: the same as for a mission's.
struct LevelUpRewardParameters : ClaimMissionRewardParameters {
    using ClaimMissionRewardParameters::ClaimMissionRewardParameters;
};

} // namespace Velmor
