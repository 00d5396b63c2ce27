#pragma once

#include "core/Lists.h"
#include "platform/assets/Instantiate.h"

namespace Velmor {

/// Has exactly the first `count` of the pool active, and copies the original under `parent` for any that it lacks.
template <class T>
void UseFirstOfPool(std::vector<Handle<T>>& pool, int count, const Handle<T>& original, Ptr<Transform> parent) {
    while (CountOf(pool) < count) {
        pool.push_back(Clone(original, parent));
    }
    for (int index = 0; index < CountOf(pool); ++index) {
        pool[index]->Owner()->SetActive(index < count);
    }
}

} // namespace Velmor
