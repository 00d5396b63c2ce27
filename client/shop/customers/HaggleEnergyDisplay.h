#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// The HUD counter of haggle energy. This form holds only the switch by which an action keeps a rise back until its
/// flying icons arrive, and the refresh that ends it.
class HaggleEnergyDisplay final : public Component {
public:
    static void Describe(Type<HaggleEnergyDisplay>& type);

    /// Shows the energy as it is now, and ends a held-back rise.
    void UpdateUIManually() { m_temporaryManualAdd = false; }

    /// A rise waits for the next manual refresh.
    bool m_temporaryManualAdd = false;
};

} // namespace Velmor
