#include "client/designdata/board/ProducerScriptables.h"

#include "client/designdata/format/Fields.h"

namespace Velmor {

template const TypeInfo& TypeOf<ChestScriptable>();
template const TypeInfo& TypeOf<ConsumableFarmScriptable>();
template const TypeInfo& TypeOf<DepletedFarmScriptable>();
template const TypeInfo& TypeOf<ScrapyardScriptable>();

void ProducerScriptable::Describe(Type<ProducerScriptable>& type) {
    type.Base<IGridItemScriptable>();
}

void ProducerScriptable::ListDefaults(DefaultValues& defaults) const {
    IGridItemScriptable::ListDefaults(defaults);
    defaults["spawnList"] = Name();
}

void ProductionFarmScriptable::Describe(Type<ProductionFarmScriptable>& type) {
    type.Base<ProducerScriptable>().OptionalField("rechargeSprite", &ProductionFarmScriptable::m_spriteRechargeState);
}

void ProductionFarmScriptable::ListDefaults(DefaultValues& defaults) const {
    ProducerScriptable::ListDefaults(defaults);
    defaults["rechargeSprite"] = Name() + "_recharge";
}

} // namespace Velmor
