/*
 * Passes the window's setup on to its authored scratch boxes, each of which refreshes its own
 * button; a sample is set up likewise.
 */
#include "client/merge/energy/FreeEnergyScratchWindow.h"

#include "client/merge/energy/BonusEnergyBox.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void FreeEnergyScratchWindow::Describe(Type<FreeEnergyScratchWindow>& type) {
    type.Base<Window>().Field("m_bonusEnergyBoxes", &FreeEnergyScratchWindow::m_bonusEnergyBoxes);
}

void FreeEnergyScratchWindow::Setup() {
    for (const Handle<BonusEnergyBox>& box : m_bonusEnergyBoxes) {
        box->UpdateButton();
    }
}

} // namespace Velmor
