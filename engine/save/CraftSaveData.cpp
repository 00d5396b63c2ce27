/*
 * Holds the crafting part of the save: it reads the four parts, reports faulty slots once reading
 * is done, and later puts the slots in order.
 */
#include "engine/save/CraftSaveData.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/state/base/RecordChecks.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeBuffManager.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/shop/WorkbenchManager.h"

namespace Velmor {

void CraftSaveData::Describe(Type<CraftSaveData>& type) {
    type.Field("recipeBuffManager", &CraftSaveData::recipeBuffManager)
        .Field("craftSlots", &CraftSaveData::craftSlots)
        .Field("recipeInventory", &CraftSaveData::recipeInventory)
        .Field("workbenchManager", &CraftSaveData::workbenchManager)
        .AfterRead(&CraftSaveData::TellSlotsSetAside);
}

CraftSaveData::CraftSaveData()
    : recipeInventory(MakeRef<RecipeInventory>()), workbenchManager(MakeRef<WorkbenchManager>()) {}

// Sorting by Id makes the order of the slots independent of the order in which they were stored.
void CraftSaveData::Init() {
    SortBy(craftSlots, &CraftSlot::Id);
    recipeInventory->Init();
}

// Null entries are skipped, and a faulty slot is only reported: it stays in craftSlots.
void CraftSaveData::TellSlotsSetAside() const {
    for (const Ref<CraftSlot>& slot : craftSlots) {
        if (slot) {
            if (const std::optional<std::string> fault = slot->Fault()) {
                RecordChecks::SetAside(Format("The craft slot {0}", slot->Id), *fault);
            }
        }
    }
}

// The constructor does not make recipeBuffManager, so it must have been read or assigned before
// this call.
void CraftSaveData::MapDailyLiveOpsState(const Ref<DailyLiveOpsState>& dailyLiveOpsState) {
    recipeBuffManager->MapDailyLiveOpsState(dailyLiveOpsState);
}

} // namespace Velmor
