#pragma once

#include "core/OrderedMap.h"
#include "core/time/DateTime.h"
#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class GridItem;
class GridTile;

/// An entry in the list of workers, which ends at a fixed instant.
class WorkerInfo : public EntityState<> {
public:
    static void Describe(Type<WorkerInfo>& type);

    bool Expired() const;

    DateTime infoExpiration;

protected:
    WorkerInfo() = default;
};

/// One worker, busy with a board item or a city building until the work is complete.
class ActiveWorker final : public WorkerInfo {
public:
    static void Describe(Type<ActiveWorker>& type);

    /// Finds the worked item again by its Id. A worker in the city has none.
    void MapWorkerGridItem(const OrderedMap<Ptr<const GridTile>, Ref<GridItem>>& gridTileItems);

    int64_t workedGridItemId = 0;
    Ref<GridItem> workedGridItem;
    /// `None` for work on the board.
    InvestmentBuildingType workedBuildingType = InvestmentBuildingType::None;
};

/// More or faster workers for a time.
class WorkerBuff final : public WorkerInfo {
public:
    static void Describe(Type<WorkerBuff>& type);

    int bonusWorkers = 0;
    float bonusWorkerSpeed = 0;
};

} // namespace Velmor
