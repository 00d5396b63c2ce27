#pragma once

#include <vector>

#include "core/Pointers.h"

namespace Velmor {

class DailyBuffLiveData;
class DailyLiveOpsState;

namespace DailyLiveOpsLogic {

/// Retires the buffs that have run out, and activates those whose day and hours have come.
void UpdateDailyLiveOpsState(DailyLiveOpsState& state, const std::vector<Ref<const DailyBuffLiveData>>& liveBuffs);

} // namespace DailyLiveOpsLogic

} // namespace Velmor
