#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Marks the player's figure that stands behind the shop counter.
class ShopPlayerAvatarMB final : public Component {
public:
    static void Describe(Type<ShopPlayerAvatarMB>& type);
};

} // namespace Velmor
