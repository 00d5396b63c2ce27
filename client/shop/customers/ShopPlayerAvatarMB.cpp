/*
 * Registers a component that adds no fields to its base.
 */
#include "client/shop/customers/ShopPlayerAvatarMB.h"

#include "core/Type.h"

namespace Velmor {

void ShopPlayerAvatarMB::Describe(Type<ShopPlayerAvatarMB>& type) {
    type.Base<Component>();
}

} // namespace Velmor
