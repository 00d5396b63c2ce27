/*
 * Names the data fields of the special items' assets and carries a collectable's reward between
 * its asset and its data. The two Map methods work on the same pair, m_resCost and collectReward,
 * in opposite directions, so a change to one calls for a matching change to the other.
 */
#include "client/designdata/board/SpecialItemScriptables.h"

#include "client/designdata/format/Fields.h"

namespace Velmor {

template const TypeInfo& TypeOf<GridItemComponentScriptable>();
template const TypeInfo& TypeOf<MagicCrystalScriptable>();

void InfoGridItemScriptable::Describe(Type<InfoGridItemScriptable>& type) {
    type.Base<IGridItemScriptable>().OptionalField("infoSetting", &InfoGridItemScriptable::m_infoSetting);
}

void InstantWorkerScriptable::Describe(Type<InstantWorkerScriptable>& type) {
    type.Base<IGridItemScriptable>().Refers("onDepleteSpawn", &InstantWorkerScriptable::m_depletedFarm);
}

void GridCollectableScriptable::Describe(Type<GridCollectableScriptable>& type) {
    type.Base<IGridItemScriptable>().OptionalField("reward", &GridCollectableScriptable::m_resCost);
}

void GridCollectableScriptable::MapScriptableReferencesToBaseData() {
    IGridItemScriptable::MapScriptableReferencesToBaseData();
    // When CreateCost yields nothing, the data gets a default ResourceAmount rather than keeping
    // an earlier reward.
    m_baseData->collectReward = m_resCost.CreateCost().value_or(ResourceAmount());
}

void GridCollectableScriptable::MapBaseDataToScriptableReferences() {
    m_resCost = {ResourceScriptable::Of(m_baseData->collectReward.resource), m_baseData->collectReward.amount};
}

} // namespace Velmor
