#pragma once

#include <vector>

#include "core/TypeInfo.h"

// Questions about classes, answered from their field tables.
namespace Velmor {

namespace TypeExtensions {

/// The class, its base, and so on up to the last one that has a table.
std::vector<Ptr<const TypeInfo>> BaseTypesAndSelf(const TypeInfo& type);

} // namespace TypeExtensions

namespace TypeDeepReference {

/// The kinds of `matchingType` that the fields of `entry` hold, however deeply, in the order in which they are found.
std::vector<Ptr<const TypeInfo>> FindTypeFieldReferences(const TypeInfo& entry, const TypeInfo& matchingType);

} // namespace TypeDeepReference

} // namespace Velmor
