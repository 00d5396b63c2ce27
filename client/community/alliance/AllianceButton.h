#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Marks the button that opens the alliance menu.
class AllianceButton final : public Component {
public:
    static void Describe(Type<AllianceButton>& type);

    void ShowAllianceMenu();
};

} // namespace Velmor
