/*
 * Describes the assets of the house chain and checks that a foundation knows the mansion it is
 * built into. The house and its component add no fields, so for them it is enough to instantiate
 * their type information. Mansion and foundation list their references and sprites here and leave
 * the general mapping to the grid item base class.
 */
#include "client/designdata/board/BuildingScriptables.h"

#include "client/designdata/board/DynamicSpawnListScriptable.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"

namespace Velmor {

template const TypeInfo& TypeOf<HouseComponentScriptable>();
template const TypeInfo& TypeOf<HouseScriptable>();

void MansionDataScriptable::Describe(Type<MansionDataScriptable>& type) {
    type.Base<IGridItemScriptable>()
        .Refers("spawnLists", &MansionDataScriptable::m_spawnListScriptable)
        .Refers("unlockDynamicSpawning", &MansionDataScriptable::m_unlockDynamicSpawning);
}

void FoundationScriptable::Describe(Type<FoundationScriptable>& type) {
    type.Base<IGridItemScriptable>()
        .Refers("builtMansion", &FoundationScriptable::m_mansionDataScriptable)
        .OptionalField("mansionSprite", &FoundationScriptable::m_mansionUISprite)
        .OptionalField("houseSprite", &FoundationScriptable::m_houseUISprite)
        .OptionalField("componentSprite", &FoundationScriptable::m_componentUISprite)
        .OptionalField("seedSprite", &FoundationScriptable::m_seedUISprite)
        .OptionalField("maxSeedSprite", &FoundationScriptable::m_maxSeedUISprite)
        .OptionalField("scrapyardSprite", &FoundationScriptable::m_scrapyardUISprite);
}

void FoundationScriptable::MapScriptableReferencesToBaseData() {
    IGridItemScriptable::MapScriptableReferencesToBaseData();
    // Has to follow the base class's mapping, because this method doesn't set builtMansion itself
    // and tests what is there afterwards. A missing mansion is logged with the asset's name, and
    // loading goes on.
    if (!m_baseData->builtMansion) {
        LogError("foundation missing builtMansion" + Name());
    }
}

} // namespace Velmor
