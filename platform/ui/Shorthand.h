#pragma once

#include "core/Type.h"

namespace Velmor {

/// Lists an attribute that templates can set, but that is no state of its own, so that a copy does not take it along.
template <class V, class T, class Set>
void Shorthand(Type<T>& type, std::string_view name, Set set) {
    type.Property(
        name, [](const T&) { return std::optional<V>(); },
        [set](T& object, std::optional<V> value) {
            if (value) {
                std::invoke(set, object, *value);
            }
        });
}

} // namespace Velmor
