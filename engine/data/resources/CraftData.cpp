/*
 * Binds the settings of crafting and research to the data and looks up two of them, the factor of
 * a quality and the research box at an index. Both lookups throw when there is no match, so a gap
 * in the data shows at the lookup and is not hidden by a default.
 */
#include "engine/data/resources/CraftData.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/missions/MissionDescription.h"

namespace Velmor {

void QualityConvert::Describe(Type<QualityConvert>& type) {
    type.Field("quality", &QualityConvert::quality).Field("value", &QualityConvert::value);
}

void CraftSlotDefinition::Describe(Type<CraftSlotDefinition>& type) {
    type.Field("playerLevelNeeded", &CraftSlotDefinition::playerLevelNeeded)
        .Field("normalCost", &CraftSlotDefinition::normalCost)
        .Field("premiumCost", &CraftSlotDefinition::premiumCost);
}

// The blocking mission is bound as an optional field, so code that reads it has to allow for none.
void CraftData::Describe(Type<CraftData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Craft")
        .Field("AmountConstant", &CraftData::AmountConstant)
        .Field("TierConstant", &CraftData::TierConstant)
        .Field("TimeConstant", &CraftData::TimeConstant)
        .OptionalField("qualityChanceBlockingMission", &CraftData::qualityChanceBlockingMission)
        .Field("qualityConverts", &CraftData::qualityConverts)
        .Field("craftSlotDefinitions", &CraftData::craftSlotDefinitions)
        .AuthoredAs("slots")
        .Field("maxWorkbenchCharges", &CraftData::maxWorkbenchCharges)
        .Field("workbenchChargeRefreshTimeMinutes", &CraftData::workbenchChargeRefreshTimeMinutes);
}

float CraftData::GetQualityModifier(ItemQuality quality) const {
    // The first entry for a quality wins, and a later one for the same quality has no effect.
    for (const QualityConvert& convert : qualityConverts) {
        if (convert.quality == quality) {
            return convert.value;
        }
    }
    // No quality has a built-in factor, not even None, so each one that is asked for needs its own
    // entry.
    throw IndexOutOfRangeException(Format("Could not find Value with the Quality ({0}).", quality));
}

void ResearchData::ResearchBox::Describe(Type<ResearchBox>& type) {
    type.Field("minTier", &ResearchBox::minTier)
        .Field("maxTier", &ResearchBox::maxTier)
        .Field("cost", &ResearchBox::cost);
}

void ResearchData::Describe(Type<ResearchData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Shop.Research")
        .Field("researchBoxes", &ResearchData::researchBoxes);
}

const ResearchData::ResearchBox& ResearchData::GetResearchBox(int boxIndex) const {
    // The check comes first because indexing a vector does not test the range. With three boxes, 0
    // to 2 are valid and 3 throws.
    if (!HasIndex(researchBoxes, boxIndex)) {
        throw ArgumentOutOfRangeException(Format("There is no research box {0}", boxIndex));
    }
    // The caller gets a reference into the list, which holds only as long as the list is not
    // changed.
    return researchBoxes[boxIndex];
}

} // namespace Velmor
