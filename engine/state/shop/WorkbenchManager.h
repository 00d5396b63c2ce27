#pragma once

#include "core/OrderedMap.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/resources/Resource.h"

namespace Velmor {

class CraftRecipe;

/// The charges of the workbenches, one counter for each craft category.
class WorkbenchManager final {
public:
    /// Refills by one charge each interval until it is full.
    class WorkbenchState final {
    public:
        static void Describe(Type<WorkbenchState>& type);

        /// After the refill that is due.
        int GetCharges();
        void RemoveCharge();
        void UpdateCharges();

        Resource::CraftCategory CraftCategory{};
        /// When the next charge arrives; `TimeWrapper::MinValue` while no refill is running.
        DateTime nextRefresh = TimeWrapper::MinValue;
        int Charges = 0;
    };

    static void Describe(Type<WorkbenchManager>& type);

    /// A bench that is asked for the first time is full.
    Ref<WorkbenchState> GetWorkBenchState(Resource::CraftCategory craftCategory);
    /// By the stored charges: a refill that is due is not counted.
    bool HasChargeForItem(Ptr<const CraftRecipe> recipe);

private:
    OrderedMap<Resource::CraftCategory, Ref<WorkbenchState>> m_workBenchStates;
};

} // namespace Velmor
