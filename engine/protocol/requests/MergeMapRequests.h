#pragma once

#include <vector>

#include "engine/data/board/grid/Point.h"
#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

class Buyable;

/// A tap on an item.
struct ClickGridItemValidationData final : BaseValidationData {
    static void Describe(Type<ClickGridItemValidationData>& type);

    ClickGridItemValidationData() = default;
    explicit ClickGridItemValidationData(Point gridItemPosition) : gridItemPosition(gridItemPosition) {}

    Point gridItemPosition;
};

/// Several items at once, such as the builds that have finished.
struct MultipleGridItemValidationData final : BaseValidationData {
    static void Describe(Type<MultipleGridItemValidationData>& type);

    MultipleGridItemValidationData() = default;
    explicit MultipleGridItemValidationData(std::vector<Point> gridItemPositions)
        : gridItemPositions(std::move(gridItemPositions)) {}

    std::vector<Point> gridItemPositions;
};

/// An item dropped on another tile.
struct DragGridItemValidationData final : BaseValidationData {
    static void Describe(Type<DragGridItemValidationData>& type);

    DragGridItemValidationData() = default;
    DragGridItemValidationData(Point startPosition, Point targetPosition)
        : startPosition(startPosition), targetPosition(targetPosition) {}

    Point startPosition;
    Point targetPosition;
};

/// A bubble to empty, and where its items start from.
struct SpawnBubbleValidationData final : BaseValidationData {
    static void Describe(Type<SpawnBubbleValidationData>& type);

    SpawnBubbleValidationData() = default;
    SpawnBubbleValidationData(int bubbleId, Point spawnOrigin) : bubbleId(bubbleId), spawnOrigin(spawnOrigin) {}

    int bubbleId = 0;
    Point spawnOrigin;
};

/// A butterfly that was caught, and where its item starts from.
struct ClaimButterflyItemValidationData final : BaseValidationData {
    static void Describe(Type<ClaimButterflyItemValidationData>& type);

    ClaimButterflyItemValidationData() = default;
    ClaimButterflyItemValidationData(int butterflyId, Point spawnOrigin)
        : butterflyId(butterflyId), spawnOrigin(spawnOrigin) {}

    int butterflyId = 0;
    Point spawnOrigin;
};

/// A purchase at the market, and the bubble that receives it.
struct MergeMarketValidationData final : BaseValidationData {
    static void Describe(Type<MergeMarketValidationData>& type);

    MergeMarketValidationData() = default;
    MergeMarketValidationData(int buyableId, int bubbleId) : buyableId(buyableId), bubbleId(bubbleId) {}
    MergeMarketValidationData(Ptr<const Buyable> buyable, int bubbleId);

    int buyableId = 0;
    int bubbleId = 0;
};

/// The purchase of a fresh set of market offers.
struct MergeMarketRefreshValidationData final : BaseValidationData {
    static void Describe(Type<MergeMarketRefreshValidationData>& type);

    MergeMarketRefreshValidationData() = default;
    explicit MergeMarketRefreshValidationData(int buyableId) : buyableId(buyableId) {}
    explicit MergeMarketRefreshValidationData(Ptr<const Buyable> buyable);

    int buyableId = 0;
};

/// The box of the scratch ticket that was opened, from 0 to 99.
struct FreeEnergyScratchValidationData final : BaseValidationData {
    static void Describe(Type<FreeEnergyScratchValidationData>& type);

    FreeEnergyScratchValidationData() = default;
    explicit FreeEnergyScratchValidationData(int boxID) : boxID(boxID) {}

    int boxID = 0;
};

} // namespace Velmor
