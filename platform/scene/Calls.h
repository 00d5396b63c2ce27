#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Velmor {

/// An operation of a component, as a template names it.
struct Call {
    static void Describe(Type<Call>& type);

    Handle<Component> target;
    std::string operation;
    std::string argument;
};

/// What a template has wired to something that happens, as in `click="Buy(3); Close"`.
struct Calls {
    /// Skips the calls whose component is gone.
    void Invoke() const;
    bool IsEmpty() const { return list.empty(); }

    std::vector<Call> list;
};

} // namespace Velmor
