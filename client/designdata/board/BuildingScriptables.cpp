#include "client/designdata/board/BuildingScriptables.h"

#include "client/designdata/format/Fields.h"

namespace Velmor {

template const TypeInfo& TypeOf<HouseComponentScriptable>();
template const TypeInfo& TypeOf<HouseScriptable>();
template const TypeInfo& TypeOf<MansionDataScriptable>();

void FoundationScriptable::Describe(Type<FoundationScriptable>& type) {
    type.Base<IGridItemScriptable>()
        .OptionalField("mansionSprite", &FoundationScriptable::m_mansionUISprite)
        .OptionalField("houseSprite", &FoundationScriptable::m_houseUISprite)
        .OptionalField("componentSprite", &FoundationScriptable::m_componentUISprite)
        .OptionalField("seedSprite", &FoundationScriptable::m_seedUISprite)
        .OptionalField("maxSeedSprite", &FoundationScriptable::m_maxSeedUISprite)
        .OptionalField("scrapyardSprite", &FoundationScriptable::m_scrapyardUISprite);
}

void FoundationScriptable::MapScriptableReferencesToBaseData() {
    IGridItemScriptable::MapScriptableReferencesToBaseData();
    if (!m_baseData->builtMansion) {
        LogError("foundation missing builtMansion" + Name());
    }
}

} // namespace Velmor
