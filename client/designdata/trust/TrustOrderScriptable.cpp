/*
 * Turns authored trust orders into engine data. An order has three slots, each a list of goods,
 * and the mapping step rebuilds the engine's list for each slot with one shared helper, which
 * converts the entries through ToSubOrder.
 */
#include "client/designdata/trust/TrustOrderScriptable.h"

#include "client/designdata/format/Fields.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"

namespace Velmor {

void TrustSubOrderScriptable::Describe(Type<TrustSubOrderScriptable>& type) {
    type.Field("goods", &TrustSubOrderScriptable::m_craftSubcategory)
        .Field("difficulty", &TrustSubOrderScriptable::m_recipeDifficulty)
        .Field("minQuality", &TrustSubOrderScriptable::m_minQuality)
        .Field("tier", &TrustSubOrderScriptable::m_craftTier)
        .Field("min", &TrustSubOrderScriptable::m_minAmount)
        .Field("max", &TrustSubOrderScriptable::m_maxAmount);
}

TrustSubOrderDescription TrustSubOrderScriptable::ToSubOrder() const {
    // Designated initializers must follow the order in which TrustSubOrderDescription declares its
    // members, so a reordering there has to be repeated here.
    return {.craftSubcategory = m_craftSubcategory,
            .recipeDifficulty = m_recipeDifficulty,
            .craftTier = m_craftTier,
            .minAmount = m_minAmount,
            .maxAmount = m_maxAmount};
}

void TrustOrderScriptable::Describe(Type<TrustOrderScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("firstSubOrderSlot", &TrustOrderScriptable::m_firstSubOrderSlot)
        .Field("secondSubOrderSlot", &TrustOrderScriptable::m_secondSubOrderSlot)
        .Field("thirdSubOrderSlot", &TrustOrderScriptable::m_thirdSubOrderSlot);
}

void TrustOrderScriptable::PopulateSubOrderSlot(const Slot& scriptableList,
                                                std::vector<TrustSubOrderDescription>& baseDataList) {
    // Emptied first, so that mapping the same order twice does not double its goods.
    baseDataList.clear();
    for (const std::optional<TrustSubOrderScriptable>& subOrder : scriptableList) {
        // An empty entry leaves no gap: a first good, an empty entry and a second good become a
        // list of two. An index in the base data can therefore differ from the one in the asset.
        if (subOrder) {
            baseDataList.push_back(subOrder->ToSubOrder());
        }
    }
}

void TrustOrderScriptable::MapScriptableReferencesToBaseData() {
    PopulateSubOrderSlot(m_firstSubOrderSlot, m_baseData->firstSubOrderSlot);
    PopulateSubOrderSlot(m_secondSubOrderSlot, m_baseData->secondSubOrderSlot);
    PopulateSubOrderSlot(m_thirdSubOrderSlot, m_baseData->thirdSubOrderSlot);
}

} // namespace Velmor
