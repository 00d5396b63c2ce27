#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Marks the HUD button that leads to the alliance, through the profile.
class AllianceButton final : public Component {
public:
    static void Describe(Type<AllianceButton>& type);
};

} // namespace Velmor
