/*
 * Registers the two envelope members, which the requests derived from this type take in through
 * Base.
 */
#include "engine/protocol/BaseValidationData.h"

#include "core/Type.h"

namespace Velmor {

void BaseValidationData::Describe(Type<BaseValidationData>& type) {
    type.Field("SRV", &BaseValidationData::SRV).Field("UTC", &BaseValidationData::UTC);
}

} // namespace Velmor
