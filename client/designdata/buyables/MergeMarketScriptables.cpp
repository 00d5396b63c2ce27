/*
 * Turns the merge market's assets into the data behind them. The Describe methods name what is
 * read; the mapping then links an offer to its item and turns a sub-container's entries into
 * wrappers of offer, mission and tickets. The container and the market refer to the level below
 * them and add no mapping of their own.
 */
#include "client/designdata/buyables/MergeMarketScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"

namespace Velmor {

using BuyableScriptableWrapper = MergeMarketSubContainerScriptable::BuyableScriptableWrapper;

// A specialization must be declared before the first use that would instantiate Codec for this
// type, so it stands ahead of the Describe methods.
template <>
struct Codec<BuyableScriptableWrapper> : ShorthandCodec<BuyableScriptableWrapper> {};

void MergeMarketBuyableScriptable::Describe(Type<MergeMarketBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>()
        .OptionalField("item", &MergeMarketBuyableScriptable::m_gridItemData)
        .Field("menuOrder", &MergeMarketBuyableScriptable::m_menuOrder);
}

void MergeMarketBuyableScriptable::MapScriptableReferencesToBaseData() {
    IBuyableScriptable::MapScriptableReferencesToBaseData();
    Link(m_baseData->gridItemData, m_gridItemData);
}

void BuyableScriptableWrapper::Describe(Type<BuyableScriptableWrapper>& type) {
    type.OptionalField("offer", &BuyableScriptableWrapper::m_mergeMarketBuyable)
        .OptionalField("after", &BuyableScriptableWrapper::m_missionDescription)
        .Field("tickets", &BuyableScriptableWrapper::m_tickets);
}

MergeMarketContainer::MergeMarketSubContainer::BuyableWrapper BuyableScriptableWrapper::GetBuyableWrapper() const {
    MergeMarketContainer::MergeMarketSubContainer::BuyableWrapper wrapper;
    Link(wrapper.buyable, m_mergeMarketBuyable);
    Link(wrapper.missionRequirement, m_missionDescription);
    wrapper.tickets = m_tickets;
    return wrapper;
}

void MergeMarketSubContainerScriptable::Describe(Type<MergeMarketSubContainerScriptable>& type) {
    // The entries are values kept inside this asset, hence Field; the two levels above hold
    // pointers to other assets and use Refers.
    type.Base<BaseDataScriptable>().Field("offers", &MergeMarketSubContainerScriptable::m_mergeMarketBuyables);
}

void MergeMarketSubContainerScriptable::MapScriptableReferencesToBaseData() {
    // Entries without an offer are dropped: of three entries, one of them without an offer, two
    // wrappers remain. The list is assigned anew, so mapping twice doesn't double it.
    m_baseData->mergeMarketBuyables =
        Select(Where(m_mergeMarketBuyables, &BuyableScriptableWrapper::m_mergeMarketBuyable),
               &BuyableScriptableWrapper::GetBuyableWrapper);
}

void MergeMarketContainerScriptable::Describe(Type<MergeMarketContainerScriptable>& type) {
    type.Base<BaseDataScriptable>().Refers("subContainers",
                                           &MergeMarketContainerScriptable::m_mergeMarketSubContainers);
}

void MergeMarketDataScriptable::Describe(Type<MergeMarketDataScriptable>& type) {
    type.Base<BaseDataScriptable>().Refers("containers", &MergeMarketDataScriptable::m_containers);
}

} // namespace Velmor
