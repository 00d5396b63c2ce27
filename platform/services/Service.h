#pragma once

#include "core/Pointers.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

/// The run's provider of an outside service. Until another is provided, it is the interface's `MakeLocal()`.
template <class Interface>
class Service {
public:
    static Interface& Get() {
        if (!*s_provider) {
            *s_provider = Interface::MakeLocal();
        }
        return **s_provider;
    }
    static void Provide(Ref<Interface> provider) { *s_provider = std::move(provider); }

private:
    static inline PerRun<Ref<Interface>> s_provider;
};

} // namespace Velmor
