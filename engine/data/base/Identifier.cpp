/*
 * Copies the Id and Name out of a design object, so later changes to the object do not reach the
 * Identifier.
 */
#include "engine/data/base/Identifier.h"

#include "core/Format.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

Identifier::Identifier(const BaseData<>& baseData) : Id(baseData.Id), Name(baseData.Name) {}

std::string Identifier::ToString() const {
    return Format("[{0}] {1}", Id, Name);
}

} // namespace Velmor
