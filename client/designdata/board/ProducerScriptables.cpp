/*
 * Names the data fields of the item assets that draw from a spawn list, along with the defaults
 * that follow from an asset's own name. Each Describe starts from its base's description and adds
 * to it, and each ListDefaults runs its base's first, so a production farm has a default for both
 * its list and its sprite.
 */
#include "client/designdata/board/ProducerScriptables.h"

#include "client/designdata/board/DynamicSpawnListScriptable.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {

template const TypeInfo& TypeOf<ChestScriptable>();
template const TypeInfo& TypeOf<ConsumableFarmScriptable>();
template const TypeInfo& TypeOf<DepletedFarmScriptable>();

void ProducerScriptable::Describe(Type<ProducerScriptable>& type) {
    type.Base<IGridItemScriptable>().Refers("spawnList", &ProducerScriptable::m_spawnList);
}

void ProducerScriptable::ListDefaults(DefaultValues& defaults) const {
    IGridItemScriptable::ListDefaults(defaults);
    defaults["spawnList"] = Name();
}

void ProductionFarmScriptable::Describe(Type<ProductionFarmScriptable>& type) {
    type.Base<ProducerScriptable>()
        .Refers("onDepleteSpawn", &ProductionFarmScriptable::m_depletedFarm)
        .OptionalField("rechargeSprite", &ProductionFarmScriptable::m_spriteRechargeState);
}

void ProductionFarmScriptable::ListDefaults(DefaultValues& defaults) const {
    ProducerScriptable::ListDefaults(defaults);
    // An asset named "mill" thus looks for "mill_recharge" when its data names no sprite.
    defaults["rechargeSprite"] = Name() + "_recharge";
}

void ScrapyardScriptable::Describe(Type<ScrapyardScriptable>& type) {
    type.Base<ProducerScriptable>().Refers("onDepleteSpawn", &ScrapyardScriptable::m_onDepleteSpawn);
}

} // namespace Velmor
