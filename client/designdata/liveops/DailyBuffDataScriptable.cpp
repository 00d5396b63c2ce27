/*
 * Carries the start and end of a daily buff between the asset and its design object, in both
 * directions, and picks the text key that explains a buff.
 */
#include "client/designdata/liveops/DailyBuffDataScriptable.h"

#include "client/designdata/format/Fields.h"

namespace Velmor {

void DailyBuffDataScriptable::Describe(Type<DailyBuffDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("start", &DailyBuffDataScriptable::m_start)
        .Field("end", &DailyBuffDataScriptable::m_end)
        .OptionalField("popup", &DailyBuffDataScriptable::m_popupTemplate);
}

std::string_view DailyBuffDataScriptable::GetDescription(BuffType buffType) {
    // There is no default case, so a compiler that checks enum switches can point out a kind that
    // was added without a text.
    switch (buffType) {
        case BuffType::TrustCharBonus: return "liveop_TrustCharBonus";
        case BuffType::ExtraHaggleEnergyPerMinute: return "liveop_FastHaggle";
        case BuffType::ExtraEnergyPerMinute: return "liveop_ExtraEnergy";
        case BuffType::FastCrafting: return "liveop_FastCrafting";
        case BuffType::WorkerSpeed: return "liveop_WorkerSpeed";
        case BuffType::ExtraWorkers: return "liveop_ExtraWorkerBuff";
        // Both butterfly buffs share one text.
        case BuffType::ExtraButterflyAmount:
        case BuffType::FastButterflyPercentageCooldown: return "liveop_ExtraButterfly";
        case BuffType::ExtraInvestmentTokens: return "liveop_ExtraInvestmentTokens";
    }
    // Reached by any value without a case above, so callers must be ready for an empty key.
    return "";
}

void DailyBuffDataScriptable::MapScriptableReferencesToBaseData() {
    m_baseData->startActivationTime = m_start.ToDateTime();
    m_baseData->endActivationTime = m_end.ToDateTime();
}

// Mirrors the mapping above; a field added to one must be added to the other, or it is lost on the
// way back.
void DailyBuffDataScriptable::MapBaseDataToScriptableReferences() {
    m_start = UDateTime(m_baseData->startActivationTime);
    m_end = UDateTime(m_baseData->endActivationTime);
}

} // namespace Velmor
