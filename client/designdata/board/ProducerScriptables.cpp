#include "client/designdata/board/ProducerScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {

template const TypeInfo& TypeOf<ChestScriptable>();
template const TypeInfo& TypeOf<ConsumableFarmScriptable>();
template const TypeInfo& TypeOf<DepletedFarmScriptable>();

namespace {

Ptr<const IGridItemScriptable> AssetOf(Ptr<const GridItemData> item) {
    return item ? GridItemScriptable::Instances[item->Id] : nullptr;
}

} // namespace

void ProducerScriptable::Describe(Type<ProducerScriptable>& type) {
    type.Base<IGridItemScriptable>().OptionalField("spawnList", &ProducerScriptable::m_spawnList);
}

void ProducerScriptable::ListDefaults(DefaultValues& defaults) const {
    IGridItemScriptable::ListDefaults(defaults);
    defaults["spawnList"] = Name();
}

void ProductionFarmScriptable::Describe(Type<ProductionFarmScriptable>& type) {
    type.Base<ProducerScriptable>()
        .OptionalField("onDepleteSpawn", &ProductionFarmScriptable::m_depletedFarm)
        .OptionalField("rechargeSprite", &ProductionFarmScriptable::m_spriteRechargeState);
}

void ProductionFarmScriptable::MapScriptableReferencesToBaseData() {
    ProducerScriptableOf::MapScriptableReferencesToBaseData();
    Link(m_baseData->onDepleteSpawn, m_depletedFarm);
}

void ProductionFarmScriptable::MapBaseDataToScriptableReferences() {
    ProducerScriptableOf::MapBaseDataToScriptableReferences();
    m_depletedFarm = AssetOf(m_baseData->onDepleteSpawn);
}

void ProductionFarmScriptable::ListDefaults(DefaultValues& defaults) const {
    ProducerScriptable::ListDefaults(defaults);
    defaults["rechargeSprite"] = Name() + "_recharge";
}

void ScrapyardScriptable::Describe(Type<ScrapyardScriptable>& type) {
    type.Base<ProducerScriptable>().OptionalField("onDepleteSpawn", &ScrapyardScriptable::m_onDepleteSpawn);
}

void ScrapyardScriptable::MapScriptableReferencesToBaseData() {
    ProducerScriptableOf::MapScriptableReferencesToBaseData();
    Link(m_baseData->onDepleteSpawn, m_onDepleteSpawn);
}

void ScrapyardScriptable::MapBaseDataToScriptableReferences() {
    ProducerScriptableOf::MapBaseDataToScriptableReferences();
    m_onDepleteSpawn = AssetOf(m_baseData->onDepleteSpawn);
}

} // namespace Velmor
