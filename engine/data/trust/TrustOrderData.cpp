/*
 * Describes the fields of trust orders and gives access to their three slots by number.
 */
#include "engine/data/trust/TrustOrderData.h"

#include "core/Type.h"
#include "engine/data/trust/TrustCharacterData.h"

namespace Velmor {

void TrustSubOrderDescription::Describe(Type<TrustSubOrderDescription>& type) {
    type.Field("craftSubcategory", &TrustSubOrderDescription::craftSubcategory)
        .Field("recipeDifficulty", &TrustSubOrderDescription::recipeDifficulty)
        .Field("craftTier", &TrustSubOrderDescription::craftTier)
        .Field("minAmount", &TrustSubOrderDescription::minAmount)
        .Field("maxAmount", &TrustSubOrderDescription::maxAmount);
}

void TrustOrderData::Describe(Type<TrustOrderData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Order")
        .Field("trustLevel", &TrustOrderData::trustLevel)
        .Field("trustCharacter", &TrustOrderData::trustCharacter)
        .Field("firstSubOrderSlot", &TrustOrderData::firstSubOrderSlot)
        .Field("secondSubOrderSlot", &TrustOrderData::secondSubOrderSlot)
        .Field("thirdSubOrderSlot", &TrustOrderData::thirdSubOrderSlot);
}

// Indexes run from 0 to 2. The result points into this object, so it must not outlive it. A slot
// without alternatives gives an empty list, while an index such as 3 gives null, which callers
// must test for. A further slot needs a case here and a higher SubOrderCount.
Ptr<const std::vector<TrustSubOrderDescription>> TrustOrderData::GetSubOrderList(int subOrderIndex) const {
    switch (subOrderIndex) {
        case 0: return &firstSubOrderSlot;
        case 1: return &secondSubOrderSlot;
        case 2: return &thirdSubOrderSlot;
        default: return nullptr;
    }
}

} // namespace Velmor
