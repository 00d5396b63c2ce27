#pragma once

#include <vector>

#include "engine/save/SaveData.h"

namespace Velmor {

class CraftSlot;
class DailyLiveOpsState;
class RecipeBuffManager;
class RecipeInventory;
class WorkbenchManager;

/// The player's recipes and what is being crafted.
class CraftSaveData final : public SaveData<CraftSaveData> {
public:
    static void Describe(Type<CraftSaveData>& type);

    CraftSaveData();

    void Init() override;
    void MapDailyLiveOpsState(const Ref<DailyLiveOpsState>& dailyLiveOpsState);
    /// Tells the log of each slot that is set aside, as read from any door.
    void TellSlotsSetAside() const;

    Ref<RecipeBuffManager> recipeBuffManager;
    std::vector<Ref<CraftSlot>> craftSlots;
    Ref<RecipeInventory> recipeInventory;
    Ref<WorkbenchManager> workbenchManager;
};

} // namespace Velmor
