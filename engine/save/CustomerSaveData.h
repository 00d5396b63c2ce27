#pragma once

#include "engine/save/SaveData.h"

namespace Velmor {

class CustomerManager;
class DailyLiveOpsState;
class HaggleManager;

/// The customers in the shop, and the energy to haggle with them.
class CustomerSaveData final : public SaveData<CustomerSaveData> {
public:
    static void Describe(Type<CustomerSaveData>& type);

    CustomerSaveData();

    void Init() override;
    void MapDailyLiveOpsState(const Ref<DailyLiveOpsState>& dailyLiveOpsState);

    Ref<CustomerManager> customerManager;
    Ref<HaggleManager> haggleManager;
};

} // namespace Velmor
