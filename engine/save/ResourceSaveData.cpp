/*
 * Passes each call on to the work manager or the inventory, whose pointers start out null, so both
 * must have been read or made by the starter content before Init and the wiring of the sections.
 */
#include "engine/save/ResourceSaveData.h"

#include "core/Type.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

void ResourceSaveData::Describe(Type<ResourceSaveData>& type) {
    type.Field("workManager", &ResourceSaveData::workManager).Field("inventory", &ResourceSaveData::inventory);
}

void ResourceSaveData::Init() {
    inventory->Init();
}

void ResourceSaveData::MapWorkerGridItem(const OrderedMap<Ptr<const GridTile>, Ref<GridItem>>& gridTileItems) {
    workManager->MapWorkerGridItem(gridTileItems);
}

void ResourceSaveData::MapDailyLiveOpsState(const Ref<DailyLiveOpsState>& dailyLiveOpsState) {
    workManager->MapDailyLiveOpsState(dailyLiveOpsState);
}

// Reached through the alliance's listeners, where PlayerSave::Init registers this section.
void ResourceSaveData::OnAllianceUpdated(const Ref<Alliance>& alliance) {
    workManager->MapAlliance(alliance);
    inventory->MapAlliance(alliance);
}

} // namespace Velmor
