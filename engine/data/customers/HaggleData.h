#pragma once

#include "engine/data/base/BaseData.h"

namespace Velmor {

/// What haggling with a customer costs and earns.
class HaggleData final : public SingletonBaseData<HaggleData> {
public:
    static void Describe(Type<HaggleData>& type);

    int InitialMaxHaggleEnergy = 0;
    float InitialHaggleEnergyPerMinute = 0;
    int CompleteOrderHaggleEnergy = 0;

    // Factors on a third of the good's value, which give the energy of each haggle.
    float DiscountHaggleEnergyModifier = 0;
    float SurchargeHaggleEnergyModifier = 0;
    float ProposeHaggleEnergyModifier = 0;

    float DiscountRewardMultiplier = 0;
    float SurchargeRewardMultiplier = 0;
    /// A chat wins or loses this much.
    int ChatHaggleEnergy = 0;
};

} // namespace Velmor
