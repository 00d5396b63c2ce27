/*
 * Registers a component that adds no fields or operations to its base.
 */
#include "client/community/alliance/AllianceButton.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void AllianceButton::Describe(Type<AllianceButton>& type) {
    type.Base<Component>();
}

} // namespace Velmor
