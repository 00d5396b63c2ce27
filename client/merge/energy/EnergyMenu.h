#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class EnergyAdDisplay;
class EnergyBuyableDisplay;
class FreeEnergyScratchDisplay;

/// The ways to get energy: for coins or, once those have reached their highest price, for gems; for a video; and from a
/// scratch box.
class EnergyMenu final : public Window {
public:
    static void Describe(Type<EnergyMenu>& type);

    void UpdateDisplays();

    Handle<FreeEnergyScratchDisplay> m_freeEnergyScratchDisplay;

private:
    void OnShow() override;

    Handle<EnergyBuyableDisplay> m_goldIncrementalDisplay;
    Handle<EnergyBuyableDisplay> m_gemDisplay;
    Handle<EnergyAdDisplay> m_rewardedAdDisplay;
};

} // namespace Velmor
