#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/Object.h"

namespace Velmor {

/// The handlers of an Event, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Handlers belong to the object that they were added to, and not to its copies.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    bool HasHandlers() const;
    void RemoveAll(const Object* owner);
    void Clear() { m_handlers.reset(); }

protected:
    /// The bytes of a pointer to a function or a member function; zero for a lambda.
    using OperationId = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        std::shared_ptr<const Life> owner;
        OperationId operation;
        std::shared_ptr<const void> function;

        bool IsLive() const { return !owner || !owner->ended; }
    };

    template <class Operation>
    static OperationId IdOf(Operation operation) {
        OperationId id{};
        std::memcpy(id.data(), &operation, sizeof operation);
        return id;
    }

    void Append(const Object* owner, OperationId operation, std::shared_ptr<const void> function);
    void RemoveLast(const Object* owner, OperationId operation);

    /// Replaced, never changed, so that a raise walks the list as it was without copying it.
    std::shared_ptr<const std::vector<Handler>> m_handlers;

private:
    std::vector<Handler> LiveHandlers() const;
};

/// Calls its handlers in the order they were added. A handler ends with its owner. One that is added or removed
/// during a raise counts from the next raise on; one that was added twice is called twice.
template <class... Args>
class Event : public EventBase {
public:
    using Function = std::function<void(Args...)>;

    /// The operation takes the event's arguments, or none.
    template <std::derived_from<Object> Owner, class Operation>
        requires std::is_member_function_pointer_v<Operation>
    void Add(Owner* owner, Operation operation) {
        Append(owner, IdOf(operation), std::make_shared<Function>([owner, operation]([[maybe_unused]] Args... args) {
                   if constexpr (std::is_invocable_v<Operation, Owner*, Args...>) {
                       (owner->*operation)(args...);
                   } else {
                       (owner->*operation)();
                   }
               }));
    }
    /// The function may capture its owner as a bare pointer: it is never called after the owner's end.
    void Add(const Object* owner, Function function) {
        Append(owner, {}, std::make_shared<Function>(std::move(function)));
    }
    void Add(void (*function)(Args...)) { Append(nullptr, IdOf(function), std::make_shared<Function>(function)); }

    template <class Operation>
        requires std::is_member_function_pointer_v<Operation>
    void Remove(const Object* owner, Operation operation) {
        RemoveLast(owner, IdOf(operation));
    }
    void Remove(void (*function)(Args...)) { RemoveLast(nullptr, IdOf(function)); }

    void Raise(Args... args) const {
        if (const auto handlers = m_handlers) {
            for (const Handler& handler : *handlers) {
                if (handler.IsLive()) {
                    (*static_cast<const Function*>(handler.function.get()))(args...);
                }
            }
        }
    }

    /// Raises and forgets: handlers that are added meanwhile wait for the next time.
    void RaiseOnce(Args... args) {
        Event due;
        due.m_handlers = std::move(m_handlers);
        due.Raise(args...);
    }
};

} // namespace Velmor
