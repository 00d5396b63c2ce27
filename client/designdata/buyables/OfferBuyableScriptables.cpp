/*
 * Describes the relic, resource and trust packs and maps the rewards of the last two into their
 * data. Both mappings run the IBuyableScriptable step first, for cost and steps, and then replace
 * the data's rewards with what CreateCosts makes of the asset's list. The three types instantiated
 * at the top add no fields of their own.
 */
#include "client/designdata/buyables/OfferBuyableScriptables.h"

#include "client/designdata/format/Fields.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"

namespace Velmor {

template const TypeInfo& TypeOf<AdRewardScriptable>();
template const TypeInfo& TypeOf<ChallengePassBuyableScriptable>();
template const TypeInfo& TypeOf<RelicPackDataScriptable>();

void RelicPackBuyableScriptable::Describe(Type<RelicPackBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>().Refers("relicPackData", &RelicPackBuyableScriptable::m_relicPackData);
}

void ResourceBuyableScriptable::Describe(Type<ResourceBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>()
        .Field("rewards", &ResourceBuyableScriptable::m_rewards)
        .OptionalField("template", &ResourceBuyableScriptable::m_windowDisplayTemplate);
}

void ResourceBuyableScriptable::MapScriptableReferencesToBaseData() {
    IBuyableScriptable::MapScriptableReferencesToBaseData();
    m_baseData->rewards = CreateCosts(m_rewards);
}

void TrustPackBuyableScriptable::Describe(Type<TrustPackBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>()
        .Refers("character", &TrustPackBuyableScriptable::m_character)
        .Refers("tokenAmount", &TrustPackBuyableScriptable::m_tokenAmount)
        .Field("rewards", &TrustPackBuyableScriptable::m_rewards);
}

// Copies the rewards alone; character and tokenAmount are described through Refers and don't pass
// through this method.
void TrustPackBuyableScriptable::MapScriptableReferencesToBaseData() {
    IBuyableScriptable::MapScriptableReferencesToBaseData();
    m_baseData->rewards = CreateCosts(m_rewards);
}

} // namespace Velmor
