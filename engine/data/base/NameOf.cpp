/*
 * Sets up two types that have no fields of their own, giving both the same base and namespace.
 */
#include "engine/data/base/NameOf.h"

#include "core/Type.h"

namespace Velmor {

void NameOf::Describe(Type<NameOf>& type) {
    type.Base<BaseData<>>().Namespace("Velmor.KettlewickEngine.Data");
}

void Nameof::Describe(Type<Nameof>& type) {
    type.Base<BaseData<>>().Namespace("Velmor.KettlewickEngine.Data");
}

} // namespace Velmor
