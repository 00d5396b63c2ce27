#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class BonusEnergyBox;

/// The day's scratch boxes, of which the player picks one every few hours.
class FreeEnergyScratchWindow final : public Window {
public:
    static void Describe(Type<FreeEnergyScratchWindow>& type);

    void Setup();
    void SetupSample() override { Setup(); }

private:
    std::vector<Handle<BonusEnergyBox>> m_bonusEnergyBoxes;
};

} // namespace Velmor
