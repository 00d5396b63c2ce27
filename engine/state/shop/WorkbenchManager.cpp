/*
 * Counts the charges of each craft category and refills them by the clock. No timer runs in the
 * background: `UpdateCharges` works out from the stored due time how many refills have come in
 * since the last call. `GetCharges` and `RemoveCharge` call it themselves, while
 * `HasChargeForItem` reads the count as it was left.
 */
#include "engine/state/shop/WorkbenchManager.h"

#include "core/Type.h"
#include "engine/base/EngineMath.h"
#include "engine/data/resources/CraftData.h"
#include "engine/data/resources/CraftRecipe.h"

namespace Velmor {

void WorkbenchManager::WorkbenchState::Describe(Type<WorkbenchState>& type) {
    type.Field("CraftCategory", &WorkbenchState::CraftCategory)
        .Field("nextRefresh", &WorkbenchState::nextRefresh)
        .Field("Charges", &WorkbenchState::Charges);
}

int WorkbenchManager::WorkbenchState::GetCharges() {
    UpdateCharges();
    return Charges;
}

void WorkbenchManager::WorkbenchState::RemoveCharge() {
    // The first update credits what is already due, and the second starts the timer if the bench
    // was full. Taking from an empty bench gives -1, which the second update clamps back to 0.
    UpdateCharges();
    --Charges;
    UpdateCharges();
}

void WorkbenchManager::WorkbenchState::UpdateCharges() {
    const int max = CraftData::instance->maxWorkbenchCharges;
    const float interval = CraftData::instance->workbenchChargeRefreshTimeMinutes;
    const DateTime now = TimeWrapper::UtcNow();

    Charges = EngineMath::Clamp(0, max, Charges);
    if (Charges < max && nextRefresh <= TimeWrapper::MinValue) {
        nextRefresh = now.AddMinutes(interval);
        return;
    }
    while (Charges < max && now > nextRefresh) {
        // Each due time follows from the one before, not from now, so part of an interval is not
        // lost. With an interval of 10 minutes, due at 12:00 and now 12:25, three charges come in
        // and the next is due at 12:30, if the limit allows.
        ++Charges;
        nextRefresh = Charges < max ? nextRefresh.AddMinutes(interval) : TimeWrapper::MinValue;
    }
}

void WorkbenchManager::Describe(Type<WorkbenchManager>& type) {
    type.Field("m_workBenchStates", &WorkbenchManager::m_workBenchStates);
}

Ref<WorkbenchManager::WorkbenchState> WorkbenchManager::GetWorkBenchState(CraftCategory craftCategory) {
    Ref<WorkbenchState> state = m_workBenchStates.GetOr(craftCategory);
    if (!state) {
        state = MakeRef<WorkbenchState>();
        state->CraftCategory = craftCategory;
        state->Charges = CraftData::instance->maxWorkbenchCharges;
        // The new state is stored and shared with the caller, so changes made through the result
        // last.
        m_workBenchStates[craftCategory] = state;
    }
    return state;
}

bool WorkbenchManager::HasChargeForItem(Ptr<const CraftRecipe> recipe) {
    return GetWorkBenchState(recipe->craftedResource->CraftingCategory())->Charges > 0;
}

} // namespace Velmor
