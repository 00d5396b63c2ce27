/*
 * Describes the Id for saving and instantiates the template here, so another Id type needs its own
 * line to link.
 */
#include "engine/state/base/EntityState.h"

#include "core/Type.h"

namespace Velmor {

template <class T>
void EntityState<T>::Describe(Type<EntityState>& type) {
    type.Field("Id", &EntityState::Id);
}

template class EntityState<int64_t>;
template class EntityState<int>;

} // namespace Velmor
