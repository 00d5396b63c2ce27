#include "client/designdata/board/BuildingScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/board/DynamicSpawnListScriptable.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"

namespace Velmor {

template const TypeInfo& TypeOf<HouseComponentScriptable>();
template const TypeInfo& TypeOf<HouseScriptable>();

void MansionDataScriptable::Describe(Type<MansionDataScriptable>& type) {
    type.Base<IGridItemScriptable>()
        .Field("spawnLists", &MansionDataScriptable::m_spawnListScriptable)
        .OptionalField("unlockDynamicSpawning", &MansionDataScriptable::m_unlockDynamicSpawning);
}

void MansionDataScriptable::MapScriptableReferencesToBaseData() {
    IGridItemScriptable::MapScriptableReferencesToBaseData();
    Link(m_baseData->dynamicSpawnLists, m_spawnListScriptable);
    Link(m_baseData->unlockDynamicSpawning, m_unlockDynamicSpawning);
}

void MansionDataScriptable::MapBaseDataToScriptableReferences() {
    m_spawnListScriptable = Select(m_baseData->dynamicSpawnLists, DynamicSpawnListScriptable::Of);
    m_unlockDynamicSpawning = MissionDescriptionScriptable::Of(m_baseData->unlockDynamicSpawning);
}

void FoundationScriptable::Describe(Type<FoundationScriptable>& type) {
    type.Base<IGridItemScriptable>()
        .OptionalField("builtMansion", &FoundationScriptable::m_mansionDataScriptable)
        .OptionalField("mansionSprite", &FoundationScriptable::m_mansionUISprite)
        .OptionalField("houseSprite", &FoundationScriptable::m_houseUISprite)
        .OptionalField("componentSprite", &FoundationScriptable::m_componentUISprite)
        .OptionalField("seedSprite", &FoundationScriptable::m_seedUISprite)
        .OptionalField("maxSeedSprite", &FoundationScriptable::m_maxSeedUISprite)
        .OptionalField("scrapyardSprite", &FoundationScriptable::m_scrapyardUISprite);
}

void FoundationScriptable::MapScriptableReferencesToBaseData() {
    IGridItemScriptable::MapScriptableReferencesToBaseData();
    Link(m_baseData->builtMansion, m_mansionDataScriptable);
    if (!m_mansionDataScriptable) {
        LogError("foundation missing builtMansion" + Name());
    }
}

void FoundationScriptable::MapBaseDataToScriptableReferences() {
    m_mansionDataScriptable = MansionDataScriptable::Of(m_baseData->builtMansion);
}

} // namespace Velmor
