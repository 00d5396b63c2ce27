/*
 * Registers the fields of the harvest and refresh structs by name; unlike the item designs, these
 * plain values name no base and no namespace.
 */
#include "engine/data/board/items/HarvestData.h"

#include "core/Type.h"

namespace Velmor {

void HarvestData::Describe(Type<HarvestData>& type) {
    type.Field("energyCost", &HarvestData::energyCost).Field("harvestTimeMinutes", &HarvestData::harvestTimeMinutes);
}

void HarvestDatas::Describe(Type<HarvestDatas>& type) {
    type.Field("harvestDataSteps", &HarvestDatas::harvestDataSteps);
}

void RefreshDatas::Describe(Type<RefreshDatas>& type) {
    type.Field("refreshDatas", &RefreshDatas::refreshDatas);
}

} // namespace Velmor
