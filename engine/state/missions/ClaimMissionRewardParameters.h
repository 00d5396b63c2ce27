#pragma once

#include <vector>

#include "core/Pointers.h"

namespace Velmor {

class GridItemBubble;
class Inventory;
class PlayerSave;
class RecipeInventory;
class WorkManager;

/// The parts of a save that paying a reward may change. It owns none of them, and is passed as a const reference.
struct ClaimMissionRewardParameters {
    explicit ClaimMissionRewardParameters(PlayerSave& save);

    Ptr<Inventory> inventory;
    Ptr<RecipeInventory> recipeInventory;
    /// The board's own list.
    Ptr<std::vector<Ref<GridItemBubble>>> gridItemBubbles;
    mutable bool gridItemBubblesIsDirty = false;
    Ptr<WorkManager> workManager;
    Ptr<PlayerSave> playerSave;
};

} // namespace Velmor
