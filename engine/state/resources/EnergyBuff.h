#pragma once

#include "engine/state/base/Buff.h"

namespace Velmor {

/// Faster energy production for a time.
class EnergyBuff : public Buff {
public:
    static void Describe(Type<EnergyBuff>& type);

    float BonusEnergyProductionSpeed() const { return bonusEnergyProductionSpeedPercent * 0.01F; }

    float bonusEnergyProductionSpeedPercent = 0;
};

/// While it lasts, nothing costs energy.
class InfiniteEnergyBuff final : public EnergyBuff {
public:
    static void Describe(Type<InfiniteEnergyBuff>& type);
};

/// Faster production of haggle energy for a time.
class HaggleEnergyBuff final : public Buff {
public:
    static void Describe(Type<HaggleEnergyBuff>& type);

    float BonusEnergyProductionSpeed() const { return bonusEnergyProductionSpeedPercent * 0.01F; }

    float bonusEnergyProductionSpeedPercent = 0;
};

} // namespace Velmor
