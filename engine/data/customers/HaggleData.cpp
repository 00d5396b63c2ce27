/*
 * Describes the tuning values of haggling, which are kept in one shared instance. There is no
 * logic here: the members start at 0 and take their numbers from the data.
 */
#include "engine/data/customers/HaggleData.h"

#include "core/Type.h"

namespace Velmor {

void HaggleData::Describe(Type<HaggleData>& type) {
    // The base named is the plain BaseData, although the class derives from the singleton form of
    // it.
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Customer")
        .Field("InitialMaxHaggleEnergy", &HaggleData::InitialMaxHaggleEnergy)
        .Field("InitialHaggleEnergyPerMinute", &HaggleData::InitialHaggleEnergyPerMinute)
        .Field("CompleteOrderHaggleEnergy", &HaggleData::CompleteOrderHaggleEnergy)
        .Field("DiscountHaggleEnergyModifier", &HaggleData::DiscountHaggleEnergyModifier)
        .Field("SurchargeHaggleEnergyModifier", &HaggleData::SurchargeHaggleEnergyModifier)
        .Field("ProposeHaggleEnergyModifier", &HaggleData::ProposeHaggleEnergyModifier)
        .Field("DiscountRewardMultiplier", &HaggleData::DiscountRewardMultiplier)
        .Field("SurchargeRewardMultiplier", &HaggleData::SurchargeRewardMultiplier)
        .Field("ChatHaggleEnergy", &HaggleData::ChatHaggleEnergy);
}

} // namespace Velmor
