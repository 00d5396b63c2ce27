#pragma once

#include <string>

#include "core/Pointers.h"

namespace Velmor {

class TypeInfo;
template <class T>
class Type;

/// The root of classes whose objects have an identity: they can be held as their base class and written with their
/// own, own event handlers, and be watched by handles. A copy is a new object with a life of its own.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) : enable_shared_from_this() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { EndLife(); }

    /// The field table of the object's own class. Throws if that class has no `Describe`.
    const TypeInfo& GetType() const;
    /// The name of the object's own class, without namespaces.
    std::string ClassName() const;

    bool IsAlive() const { return !m_ended; }
    std::shared_ptr<const Life> Watch() const;

protected:
    /// Empties the handles to this object and ends its subscriptions, ahead of its destruction.
    void EndLife();

private:
    mutable std::shared_ptr<Life> m_life;
    bool m_ended = false;
};

[[noreturn]] void ThrowNotShared(const Object& object);

/// A share in an object that MakeRef made: `Keep(this)` is what a callback captures.
template <std::derived_from<Object> T>
Ref<T> Keep(T* object) {
    if (!object) {
        return nullptr;
    }
    auto owner = object->weak_from_this().lock();
    if (!owner) {
        ThrowNotShared(*object);
    }
    return Ref<T>(std::shared_ptr<T>(std::move(owner), object));
}
template <CheckedPointer Pointer>
auto Keep(const Pointer& pointer) {
    return Keep(pointer.Get());
}

} // namespace Velmor
