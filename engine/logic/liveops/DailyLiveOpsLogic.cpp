#include "engine/logic/liveops/DailyLiveOpsLogic.h"

#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/state/liveops/DailyLiveOpsState.h"

namespace Velmor::DailyLiveOpsLogic {
namespace {

/// A deleted state is of an earlier day, and does not keep its buff from coming round again.
bool Holds(const DailyLiveOpsState& state, const DailyBuffLiveData& liveBuff) {
    return Any(state.dailyBuffStates, [&](const Ref<DailyBuffState>& buff) {
        return buff->isDirty != TrackingStatus::DELETED && buff->dailyBuffLiveData &&
               buff->dailyBuffLiveData->Id == liveBuff.Id;
    });
}

/// Without its live data a buff can never count again.
bool IsFinished(const Ref<DailyBuffState>& buff) {
    return !buff->DailyBuffData() || buff->TimeOver();
}

} // namespace

void UpdateDailyLiveOpsState(DailyLiveOpsState& state, const std::vector<Ref<const DailyBuffLiveData>>& liveBuffs) {
    for (const Ref<DailyBuffState>& buff : Where(state.dailyBuffStates, IsFinished)) {
        buff->archived = true;
        if (!buff->IsCorrectDay()) {
            buff->isDirty = TrackingStatus::DELETED;
        }
    }

    for (const Ref<const DailyBuffLiveData>& liveBuff : liveBuffs) {
        if (!Holds(state, *liveBuff) && liveBuff->ShouldBuffBeActive()) {
            const Ref<DailyBuffState> buff = MakeRef<DailyBuffState>();
            buff->dailyBuffLiveData = liveBuff;
            buff->activationTime = TimeWrapper::UtcNow();
            buff->isDirty = TrackingStatus::ADDED;
            state.dailyBuffStates.push_back(buff);
        }
    }
}

} // namespace Velmor::DailyLiveOpsLogic
