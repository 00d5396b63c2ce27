#pragma once

#include "engine/data/board/items/SpecialItemData.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

class Inventory;

/// A currency or a material that a tap moves into the inventory. It merges only while none of it has been taken.
class GridCollectable final : public GridItem {
public:
    static void Describe(Type<GridCollectable>& type);

    Ptr<const Velmor::GridCollectableData> GridCollectableData() const {
        return Cast<Velmor::GridCollectableData>(componentData);
    }
    Ptr<const Resource> RewardResource() const { return GridCollectableData()->collectReward.resource; }
    bool Mergable() const override;
    bool CanCollect(const Inventory& inventory) const;

    int originalAmount = 0;
    ResourceAmount collectableResources;
};

} // namespace Velmor
