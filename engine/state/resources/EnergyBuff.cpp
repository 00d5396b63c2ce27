/*
 * Registers the saved fields of the energy buffs, whose bonus is stored in percent and handed out
 * as a fraction: 25 becomes 0.25.
 */
#include "engine/state/resources/EnergyBuff.h"

#include "core/Type.h"

namespace Velmor {

void EnergyBuff::Describe(Type<EnergyBuff>& type) {
    type.Base<Buff>()
        .Namespace("Velmor.KettlewickEngine.State.Resources")
        .Field("bonusEnergyProductionSpeedPercent", &EnergyBuff::bonusEnergyProductionSpeedPercent);
}

// Lists no field of its own; the percentage comes with the `EnergyBuff` base.
void InfiniteEnergyBuff::Describe(Type<InfiniteEnergyBuff>& type) {
    type.Base<EnergyBuff>().Namespace("Velmor.KettlewickEngine.State.Resources");
}

void HaggleEnergyBuff::Describe(Type<HaggleEnergyBuff>& type) {
    type.Base<Buff>().Field("bonusEnergyProductionSpeedPercent", &HaggleEnergyBuff::bonusEnergyProductionSpeedPercent);
}

} // namespace Velmor
