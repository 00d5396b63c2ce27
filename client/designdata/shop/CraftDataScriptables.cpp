/*
 * Names the content fields of craft slots, the crafting settings and the research boxes, and picks
 * the colour that shows an item's quality. Research boxes are read in a designer's form first, and
 * mapping then converts them one by one into the engine record. The quality colours and the
 * outline stay on the asset.
 */
#include "client/designdata/shop/CraftDataScriptables.h"

#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"

namespace Velmor {

void CraftSlotDefinitionScriptable::Describe(Type<CraftSlotDefinitionScriptable>& type) {
    type.Field("playerLevelNeeded", &CraftSlotDefinitionScriptable::m_playerLevelNeeded)
        .Field("normalCost", &CraftSlotDefinitionScriptable::m_normalCost)
        .Field("premiumCost", &CraftSlotDefinitionScriptable::m_premiumCost)
        .AfterRead(RequireBound<CraftSlotDefinitionScriptable>);
}

void CraftDataScriptable::Describe(Type<CraftDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Refers("slots", &CraftDataScriptable::m_craftSlotDefinitionScriptables)
        .Refers("qualityChanceBlockingMission", &CraftDataScriptable::m_qualityChanceBlockingMission)
        .OptionalField("qualityOutline", &CraftDataScriptable::m_itemQualityOutlinePrefab)
        .Field("uncommonColor", &CraftDataScriptable::m_uncommonColor)
        .Field("rareColor", &CraftDataScriptable::m_rareColor)
        .Field("epicColor", &CraftDataScriptable::m_epicColor);
}

Color CraftDataScriptable::GetQualityColor(ItemQuality quality) const {
    // The default takes every value without a case, so a quality added to the enum shows white
    // until it gets a colour here.
    switch (quality) {
        case ItemQuality::Uncommon: return m_uncommonColor;
        case ItemQuality::Rare: return m_rareColor;
        case ItemQuality::Epic: return m_epicColor;
        default: return Color::White;
    }
}

void ResearchDataScriptable::ResearchBoxScriptable::Describe(Type<ResearchBoxScriptable>& type) {
    type.Field("minTier", &ResearchBoxScriptable::m_minTier)
        .Field("maxTier", &ResearchBoxScriptable::m_maxTier)
        .OptionalField("cost", &ResearchBoxScriptable::m_cost);
}

ResearchData::ResearchBox ResearchDataScriptable::ResearchBoxScriptable::AsBaseData() const {
    // The engine box holds a plain amount and not an optional one, so a box for which CreateCost
    // gives nothing gets a default ResourceAmount.
    return {m_minTier, m_maxTier, m_cost.CreateCost().value_or(ResourceAmount())};
}

void ResearchDataScriptable::Describe(Type<ResearchDataScriptable>& type) {
    type.Base<BaseDataScriptable>().Field("researchBoxes", &ResearchDataScriptable::m_researchBoxes);
}

void ResearchDataScriptable::MapScriptableReferencesToBaseData() {
    // Assigns a freshly built list in content order, so mapping again replaces the boxes and does
    // not add to them.
    m_baseData->researchBoxes = Select(m_researchBoxes, &ResearchBoxScriptable::AsBaseData);
}

} // namespace Velmor
