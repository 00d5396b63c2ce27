#pragma once

#include "core/Pointers.h"
#include "engine/state/liveops/ChallengePassProgress.h"

namespace Velmor {

/// What the files of the challenge pass window and its rows share.
namespace ChallengePassMenuShared {

using RewardStatus = ChallengePassProgress::RewardStatus;
using Status = ChallengePassProgress::ChallengePassRewardStatus;

/// The pass that the save holds now, or none.
Ref<ChallengePassProgress> SavedProgress();

} // namespace ChallengePassMenuShared
} // namespace Velmor
