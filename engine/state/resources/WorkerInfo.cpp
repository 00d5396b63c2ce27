/*
 * Decides when an entry in the list of workers has ended and reconnects a worker to its board
 * item. Expiry is computed from the clock on each call, so no flag has to be kept up to date.
 */
#include "engine/state/resources/WorkerInfo.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

void WorkerInfo::Describe(Type<WorkerInfo>& type) {
    type.Base<EntityState>().Field("infoExpiration", &WorkerInfo::infoExpiration);
}

bool WorkerInfo::Expired() const {
    // The exact instant of expiry already counts as expired.
    return infoExpiration <= TimeWrapper::UtcNow();
}

void ActiveWorker::Describe(Type<ActiveWorker>& type) {
    type.Base<WorkerInfo>()
        .Namespace("Velmor.KettlewickEngine.State.Resources")
        .Field("workedGridItemId", &ActiveWorker::workedGridItemId)
        .Field("workedBuildingType", &ActiveWorker::workedBuildingType);
}

void ActiveWorker::MapWorkerGridItem(const OrderedMap<Ptr<const GridTile>, Ref<GridItem>>& gridTileItems) {
    // Skips city workers, which have no item to look for. For board work, an Id that matches no
    // item leaves workedGridItem empty.
    if (workedBuildingType == InvestmentBuildingType::None) {
        workedGridItem = FirstOrDefault(gridTileItems.Values(),
                                        [this](const Ref<GridItem>& item) { return item->Id == workedGridItemId; });
    }
}

void WorkerBuff::Describe(Type<WorkerBuff>& type) {
    type.Base<WorkerInfo>()
        .Namespace("Velmor.KettlewickEngine.State.Resources")
        .Field("bonusWorkers", &WorkerBuff::bonusWorkers)
        .Field("bonusWorkerSpeed", &WorkerBuff::bonusWorkerSpeed);
}

} // namespace Velmor
