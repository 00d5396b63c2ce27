/*
 * Decides from the design's resource type and the amounts held whether a collectable may merge and
 * whether it can be collected.
 */
#include "engine/state/board/items/GridCollectable.h"

#include "core/Type.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor {

void GridCollectable::Describe(Type<GridCollectable>& type) {
    type.Base<GridItem>()
        .Namespace(StateNamespace)
        .Field("originalAmount", &GridCollectable::originalAmount)
        .Field("collectableResources", &GridCollectable::collectableResources)
        .AfterRead(&GridCollectable::CheckDesignIs<Velmor::GridCollectableData>);
}

bool GridCollectable::Mergable() const {
    return componentData->mergable && collectableResources.amount == originalAmount;
}

// Only a material is checked for room; a currency is accepted whatever the inventory holds. Other
// types throw at the question itself. The type comes from the design, but the amount checked is
// what this item still holds.
bool GridCollectable::CanCollect(const Inventory& inventory) const {
    switch (RewardResource()->type) {
        case ResourceType::Material: return inventory.CanAddResource(collectableResources);
        case ResourceType::Currency: return true;
        case ResourceType::CraftedItem:
            throw InvalidOperationException("CraftedItem not supported/implemented as GridCollectable rewards.");
        default: throw InvalidOperationException("GridCollectable Unknown resource type as reward.");
    }
}

} // namespace Velmor
