#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>

#include "core/Errors.h"

namespace Velmor {

/// A pointer that owns nothing, for design objects and links between siblings. Following an empty one throws.
template <class T>
class Ptr {
public:
    using Element = T;

    constexpr Ptr() = default;
    constexpr Ptr(std::nullptr_t) {}
    constexpr Ptr(T* target) : m_target(target) {}
    /// From a Ptr, Ref or Handle.
    template <class Pointer>
        requires std::is_convertible_v<typename Pointer::Element*, T*>
    constexpr Ptr(const Pointer& other) : m_target(other.Get()) {}

    constexpr T* Get() const { return m_target; }
    constexpr explicit operator bool() const { return m_target != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_target) {
            ThrowNullReference(typeid(T*));
        }
        return m_target;
    }

private:
    T* m_target = nullptr;
};

/// Shared ownership, for state rows, live data and answers. Following an empty one throws.
template <class T>
class Ref {
public:
    using Element = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> target) : m_target(std::move(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_target(other.Shared()) {}

    T* Get() const { return m_target.get(); }
    const std::shared_ptr<T>& Shared() const { return m_target; }
    explicit operator bool() const { return m_target != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return Ptr<T>(Get()).operator->(); }

private:
    std::shared_ptr<T> m_target;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// Tells whether an object still lives, and keeps telling after its memory is gone.
struct Life {
    bool ended = false;
};

/// A weak pointer to an Object: it reads as none once the object's life has ended. Following it then throws.
template <class T>
class Handle {
public:
    using Element = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_life(target ? target->Watch() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : m_target(other.Get()), m_life(other.Identity()) {}
    template <class Pointer>
        requires std::is_convertible_v<typename Pointer::Element*, T*>
    Handle(const Pointer& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_life && !m_life->ended ? m_target : nullptr; }
    /// Stays the same after the object has gone, so a handle can be the key of a map.
    const std::shared_ptr<const Life>& Identity() const { return m_life; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return Ptr<T>(Get()).operator->(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<const Life> m_life;
};

template <class P>
concept CheckedPointer = requires(const P& pointer) {
    typename P::Element;
    pointer.Get();
};

// Pointers are equal by address; two handles are equal when they were made for the same object.
template <CheckedPointer A, CheckedPointer B>
bool operator==(const A& a, const B& b) {
    if constexpr (requires { a.Identity() == b.Identity(); }) {
        return a.Identity() == b.Identity();
    } else {
        return a.Get() == b.Get();
    }
}
template <CheckedPointer A, class U>
bool operator==(const A& a, U* b) {
    return a.Get() == b;
}
template <CheckedPointer A>
bool operator==(const A& a, std::nullptr_t) {
    return !a;
}

/// The pointer as one to a U, of the same kind and constness; empty when the object is no U.
template <class U, template <class> class Pointer, class T>
    requires CheckedPointer<Pointer<T>>
auto As(const Pointer<T>& pointer) {
    using Target = std::conditional_t<std::is_const_v<T>, const U, U>;
    if constexpr (std::same_as<Pointer<T>, Ref<T>>) {
        return Ref<Target>(std::dynamic_pointer_cast<Target>(pointer.Shared()));
    } else {
        return Pointer<Target>(dynamic_cast<Target*>(pointer.Get()));
    }
}
template <class U, class T>
auto As(T* pointer) {
    return As<U>(Ptr<T>(pointer));
}

template <class U, class Pointer>
bool Is(const Pointer& pointer) {
    return static_cast<bool>(As<U>(pointer));
}

/// Like As, but an object of another class throws. Empty stays empty.
template <class U, class Pointer>
auto Cast(const Pointer& pointer) {
    auto result = As<U>(pointer);
    if (pointer && !result) {
        auto& object = *pointer;
        ThrowInvalidCast(typeid(object), typeid(U));
    }
    return result;
}

} // namespace Velmor

template <Velmor::CheckedPointer P>
struct std::hash<P> {
    std::size_t operator()(const P& pointer) const {
        const void* address = pointer.Get();
        if constexpr (requires { pointer.Identity(); }) {
            address = pointer.Identity().get();
        }
        // Addresses end in zero bits, which a table of 2^n buckets would take as they are.
        return (reinterpret_cast<std::size_t>(address) * 0x9E3779B97F4A7C15u) >> 32;
    }
};
