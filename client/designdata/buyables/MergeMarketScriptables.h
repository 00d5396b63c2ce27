/*
 * Declares the merge market's assets as a tree: the market points to containers, a container
 * points to sub-containers, and a sub-container keeps its entries by value, each pointing to an
 * offer. The offer takes its price from IBuyableScriptable and adds an item and a menu order.
 */
#pragma once

#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/buyables/BuyableScriptable.h"
#include "engine/data/board/features/MergeMarketData.h"
#include "engine/data/buyables/BoardBuyables.h"

namespace Velmor {

class MissionDescriptionScriptable;

/// An offer that the market may put up.
class MergeMarketBuyableScriptable final : public BuyableScriptable<MergeMarketBuyable, MergeMarketBuyableScriptable> {
public:
    static void Describe(Type<MergeMarketBuyableScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    Dispensable<IGridItemScriptable> m_gridItemData;
    /// The market window sorts by it.
    int m_menuOrder = 0;
};

/// One place in the market, with the offers that are drawn for it.
class MergeMarketSubContainerScriptable final
    : public ScriptableOf<MergeMarketContainer::MergeMarketSubContainer, MergeMarketSubContainerScriptable> {
public:
    // Ties an offer to a mission and a ticket count. As these stand here and not in the offer, one
    // offer can appear in several sub-containers on different terms.
    struct BuyableScriptableWrapper {
        static void Describe(Type<BuyableScriptableWrapper>& type);

        MergeMarketContainer::MergeMarketSubContainer::BuyableWrapper GetBuyableWrapper() const;

        // An entry that leaves this null is skipped when the sub-container is mapped.
        Ptr<const MergeMarketBuyableScriptable> m_mergeMarketBuyable;
        // Read from the key after, and linked to the wrapper's missionRequirement.
        Ptr<const MissionDescriptionScriptable> m_missionDescription;
        // An entry that doesn't set it has one ticket. CheckBoardOffers demands more than 0.
        int m_tickets = 1;
    };

    static void Describe(Type<MergeMarketSubContainerScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    std::vector<BuyableScriptableWrapper> m_mergeMarketBuyables;
};

/// One stage of the market.
class MergeMarketContainerScriptable final : public ScriptableOf<MergeMarketContainer, MergeMarketContainerScriptable> {
public:
    static void Describe(Type<MergeMarketContainerScriptable>& type);

    std::vector<Ptr<const MergeMarketSubContainerScriptable>> m_mergeMarketSubContainers;
};

class MergeMarketDataScriptable final : public ScriptableOf<MergeMarketData, MergeMarketDataScriptable> {
public:
    static void Describe(Type<MergeMarketDataScriptable>& type);

    std::vector<Ptr<const MergeMarketContainerScriptable>> m_containers;
};
;

} // namespace Velmor
