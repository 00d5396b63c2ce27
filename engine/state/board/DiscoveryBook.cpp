/*
 * Moves items through the discovery book from undiscovered to discovered to redeemed, one step at
 * a time. An undiscovered item has no entry, so being in the map means discovered or redeemed.
 * Both setters check first, then write, then raise their event, so a refused call changes nothing
 * and listeners see the new state.
 */
#include "engine/state/board/DiscoveryBook.h"

#include "core/Type.h"
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/items/GridItemData.h"

namespace Velmor {
namespace {

int KeyOf(Ptr<const GridItemData> gridItem) {
    // Items listed under the same base share one entry: if item 12 has base 10, both use key 10,
    // and discovering either one discovers both.
    return gridItem->discoveryBookBaseItem.value_or(gridItem->Id);
}

void RequireListed(Ptr<const GridItemData> gridItem) {
    if (DiscoveryBookData::instance->IsFiltered(gridItem)) {
        throw ArgumentException("Grid item " + gridItem->Name + " is filtered from discovery book!");
    }
}

} // namespace

void DiscoveryBook::Describe(Type<DiscoveryBook>& type) {
    type.Field("discoveryBookDict", &DiscoveryBook::discoveryBookDict);
}

DiscoveryBookIndexState DiscoveryBook::GetDiscoveryStateForGridItem(Ptr<const GridItemData> gridItem) const {
    return discoveryBookDict.GetOr(KeyOf(gridItem), DiscoveryBookIndexState::Undiscovered);
}

bool DiscoveryBook::IsDiscoveredOrRedeemed(Ptr<const GridItemData> gridItem) const {
    return discoveryBookDict.contains(KeyOf(gridItem));
}

void DiscoveryBook::SetDiscovered(Ptr<const GridItemData> gridItem) {
    if (IsDiscoveredOrRedeemed(gridItem)) {
        throw ArgumentException("Can't set already discovered item " + gridItem->Name + " to discovered.");
    }
    RequireListed(gridItem);
    discoveryBookDict.Add(KeyOf(gridItem), DiscoveryBookIndexState::Discovered);
    OnGridItemDiscovered.Raise(gridItem);
}

void DiscoveryBook::RequireRedeemable(Ptr<const GridItemData> gridItem) const {
    if (!IsDiscoveredOrRedeemed(gridItem)) {
        throw ArgumentException("Can't set undiscovered item " + gridItem->Name + " as redeemed");
    }
    RequireListed(gridItem);
    // An entry exists by now, so this is what refuses a second redemption.
    if (GetDiscoveryStateForGridItem(gridItem) != DiscoveryBookIndexState::Discovered) {
        throw InvalidOperationException("Item " + gridItem->Name + " must be in state 'Discovered' to be redeemed");
    }
}

void DiscoveryBook::SetRedeemed(Ptr<const GridItemData> gridItem) {
    RequireRedeemable(gridItem);
    // The check above guarantees an entry, so this overwrites it and never adds one.
    discoveryBookDict[KeyOf(gridItem)] = DiscoveryBookIndexState::Redeemed;
    OnGridItemRedeemed.Raise(gridItem);
}

} // namespace Velmor
