#pragma once

#include "core/Lists.h"
#include "engine/data/base/LiveData.h"

/// What the kinds of live data share in listing and replacing their registered objects.
namespace Velmor::LiveDataRegistry {

template <class T>
std::vector<Ref<const T>> Registered() {
    return Select(T::instances, [](Ptr<const T> object) { return Keep(object); });
}

template <class T>
bool ContainsVersion(const T& object) {
    const Ptr<const T> registered = T::GetInstanceOrDefault(object.Id);
    return registered && registered->Version == object.Version;
}

/// Which of two objects with one Id stays registered.
enum class Duplicates { FirstWins, LastWins };

/// Replaces the registered objects unless the list has the same Ids and versions. A list that cannot be registered
/// throws, and leaves the old objects in place.
template <class T>
void ReplaceIfDifferent(const std::vector<Ref<const T>>& objects, Duplicates duplicates) {
    if (CountOf(objects) == T::instances.Count() &&
        All(objects, [](const Ref<const T>& object) { return ContainsVersion(*object); })) {
        return;
    }
    for (const Ref<const T>& object : objects) {
        if (object->Id == 0) {
            // Has the registry refuse it in its own words, while nothing is lost yet.
            object->AddToBaseData();
        }
    }

    T::ClearInstancesStatic();
    for (const Ref<const T>& object : objects) {
        if (duplicates == Duplicates::LastWins || !T::instances.ContainsKey(object->Id)) {
            object->AddToBaseData();
        }
    }
}

} // namespace Velmor::LiveDataRegistry
