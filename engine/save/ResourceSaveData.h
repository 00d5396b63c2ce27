#pragma once

#include "core/OrderedMap.h"
#include "engine/save/SaveData.h"

namespace Velmor {

class Alliance;
class DailyLiveOpsState;
class GridItem;
class GridTile;
class Inventory;
class WorkManager;

/// The player's resources, energy and workers. The starter content makes both aggregates.
class ResourceSaveData final : public SaveData<ResourceSaveData> {
public:
    static void Describe(Type<ResourceSaveData>& type);

    void Init() override;
    void MapWorkerGridItem(const OrderedMap<Ptr<const GridTile>, Ref<GridItem>>& gridTileItems);
    void MapDailyLiveOpsState(const Ref<DailyLiveOpsState>& dailyLiveOpsState);
    void OnAllianceUpdated(const Ref<Alliance>& alliance);

    Ref<WorkManager> workManager;
    Ref<Inventory> inventory;
};

} // namespace Velmor
