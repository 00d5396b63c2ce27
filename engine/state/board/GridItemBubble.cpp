/*
 * Creates, numbers and saves bubbles that hold board items, and announces each through one event
 * for new and restored bubbles alike. A bubble read with an unknown item is only logged; it stays
 * in place, and `Fault` lets others ask about it again.
 */
#include "engine/state/board/GridItemBubble.h"

#include "core/Format.h"
#include "core/Type.h"
#include "engine/base/Sequences.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/state/base/RecordChecks.h"

namespace Velmor {

void GridItemBubble::Describe(Type<GridItemBubble>& type) {
    type.Base<EntityState>()
        .Field("BubbleId", &GridItemBubble::BubbleId)
        .Field("position", &GridItemBubble::position)
        .Field("itemsInBubble", &GridItemBubble::itemsInBubble)
        .AfterRead([](const GridItemBubble& bubble) {
            if (const auto fault = bubble.Fault()) {
                RecordChecks::SetAside(Format("bubble {0}", bubble.BubbleId), *fault);
            }
        });
}

std::optional<std::string> GridItemBubble::Fault() const {
    // The first unknown item decides the fault, and a bubble without items has none.
    return RecordChecks::FaultOf([this] {
        for (const Ptr<const GridItemData> item : itemsInBubble) {
            RecordChecks::Known("bubble's item", item);
        }
    });
}

int GridItemBubble::NextBubbleId(const std::vector<Ref<GridItemBubble>>& bubbles) {
    // With bubbles 2 and 7 the next is 8, as gaps are not reused. At the largest int the sum stays
    // there instead of overflowing.
    return bubbles.empty() ? 1 : SaturatingAdd(MaxBy(bubbles, &GridItemBubble::BubbleId)->BubbleId, 1);
}

Ref<GridItemBubble> GridItemBubble::InstantiateNew(int bubbleId, GridItemDataList gridItems) {
    const Ref<GridItemBubble> bubble = MakeRef<GridItemBubble>();
    bubble->BubbleId = bubbleId;
    bubble->itemsInBubble = std::move(gridItems);
    // Raised once the id and items are set, so handlers can read them. The flag is true for a new
    // bubble and false for an existing one.
    GridItemBubbleCreatedEvent.Raise(bubble, true);
    return bubble;
}

void GridItemBubble::InitializeExisting(Ref<GridItemBubble> existingBubble) {
    GridItemBubbleCreatedEvent.Raise(existingBubble, false);
}

} // namespace Velmor
