#include "client/designdata/buyables/OfferBuyableScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"

namespace Velmor {

template const TypeInfo& TypeOf<AdRewardScriptable>();
template const TypeInfo& TypeOf<ChallengePassBuyableScriptable>();

void RelicPackDataScriptable::Describe(Type<RelicPackDataScriptable>& type) {
    type.Base<BaseDataScriptable>().Field("items", &RelicPackDataScriptable::m_rewards);
}

void RelicPackDataScriptable::MapScriptableReferencesToBaseData() {
    LinkEvery(m_baseData->rewards, m_rewards);
}

void RelicPackBuyableScriptable::Describe(Type<RelicPackBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>().OptionalField("relicPackData", &RelicPackBuyableScriptable::m_relicPackData);
}

void RelicPackBuyableScriptable::MapScriptableReferencesToBaseData() {
    IBuyableScriptable::MapScriptableReferencesToBaseData();
    Link(m_baseData->relicPackData, m_relicPackData);
}

void ResourceBuyableScriptable::Describe(Type<ResourceBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>()
        .Field("rewards", &ResourceBuyableScriptable::m_rewards)
        .OptionalField("template", &ResourceBuyableScriptable::m_windowDisplayPrefab);
}

void ResourceBuyableScriptable::MapScriptableReferencesToBaseData() {
    IBuyableScriptable::MapScriptableReferencesToBaseData();
    m_baseData->rewards = CreateCosts(m_rewards);
}

void TrustPackBuyableScriptable::Describe(Type<TrustPackBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>()
        .OptionalField("character", &TrustPackBuyableScriptable::m_character)
        .Field("tokenAmount", &TrustPackBuyableScriptable::m_tokenAmount)
        .Field("rewards", &TrustPackBuyableScriptable::m_rewards);
}

void TrustPackBuyableScriptable::MapScriptableReferencesToBaseData() {
    IBuyableScriptable::MapScriptableReferencesToBaseData();
    m_baseData->rewards = CreateCosts(m_rewards);
    Link(m_baseData->character, m_character);
    m_baseData->tokenAmount = m_tokenAmount;
}

} // namespace Velmor
