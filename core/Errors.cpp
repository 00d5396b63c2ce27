/*
 * Throws the errors for missing and wrongly typed objects, with types named briefly.
 */
#include "core/Errors.h"

#include <string_view>

#include <boost/core/demangle.hpp>

namespace Velmor {

std::string SimpleName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    // Only the part before the first '<' is searched, so scopes in template arguments do not
    // count: a::List<b::Item> becomes List<b::Item>.
    const size_t scope = std::string_view(name).substr(0, name.find('<')).rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceException("There is no " + SimpleName(type) + " where one is needed");
}

void ThrowInvalidCast(const std::type_info& from, const std::type_info& to) {
    throw InvalidCastException("A " + SimpleName(from) + " is not a " + SimpleName(to));
}

} // namespace Velmor
