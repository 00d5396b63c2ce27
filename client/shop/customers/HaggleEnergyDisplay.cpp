#include "client/shop/customers/HaggleEnergyDisplay.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void HaggleEnergyDisplay::Describe(Type<HaggleEnergyDisplay>& type) {
    type.Base<Component>();
}

} // namespace Velmor
