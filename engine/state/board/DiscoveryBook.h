#pragma once

#include "core/OrderedMap.h"
#include "engine/base/StateEvent.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class GridItemData;

enum class DiscoveryBookIndexState { Undiscovered, Discovered, Redeemed };
BOOST_DESCRIBE_ENUM(DiscoveryBookIndexState, Undiscovered, Discovered, Redeemed)

/// The items that the player has seen on the board, and whether the reward for each has been taken.
class DiscoveryBook final : public SingletonState {
public:
    static inline StateEvent<Ptr<const GridItemData>> OnGridItemDiscovered;
    static inline StateEvent<Ptr<const GridItemData>> OnGridItemRedeemed;

    static void Describe(Type<DiscoveryBook>& type);

    DiscoveryBookIndexState GetDiscoveryStateForGridItem(Ptr<const GridItemData> gridItem) const;
    bool IsDiscoveredOrRedeemed(Ptr<const GridItemData> gridItem) const;
    /// Throws for an item that is in the book already, or that the book leaves out.
    void SetDiscovered(Ptr<const GridItemData> gridItem);
    /// Throws unless the item is discovered and not yet redeemed.
    void RequireRedeemable(Ptr<const GridItemData> gridItem) const;
    void SetRedeemed(Ptr<const GridItemData> gridItem);

    /// By the Id of the item, or of the one that it is listed under.
    OrderedMap<int, DiscoveryBookIndexState> discoveryBookDict;
};

} // namespace Velmor
