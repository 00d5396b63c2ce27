#pragma once

#include <optional>
#include <string>

#include "engine/base/StateEvent.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

/// Holds rewarded or bought items above the board until there is room for them. It never expires.
class GridItemBubble final : public EntityState<> {
public:
    /// Tells of the bubble, and whether it is new rather than loaded.
    static inline StateEvent<Ref<GridItemBubble>, bool> GridItemBubbleCreatedEvent;

    static void Describe(Type<GridItemBubble>& type);

    /// One more than the largest id in the list, and 1 for the first.
    static int NextBubbleId(const std::vector<Ref<GridItemBubble>>& bubbles);
    static Ref<GridItemBubble> InstantiateNew(int bubbleId, GridItemDataList gridItems);
    /// Appends a new bubble that holds the items, unless there are none.
    static void AddTo(std::vector<Ref<GridItemBubble>>& bubbles, const GridItemDataList& gridItems) {
        if (!gridItems.empty()) {
            bubbles.push_back(InstantiateNew(NextBubbleId(bubbles), gridItems));
        }
    }
    /// Announces a bubble of a loaded save, so that it gets its view.
    static void InitializeExisting(Ref<GridItemBubble> existingBubble);

    /// What keeps it off the board, or none: an item that is missing or of a design that this build does not know.
    /// Such a bubble stays in the save as it came, and shows nowhere.
    std::optional<std::string> Fault() const;

    int BubbleId = 0;
    /// Absent until the client has placed it.
    std::optional<Point> position;
    GridItemDataList itemsInBubble;
};

} // namespace Velmor
