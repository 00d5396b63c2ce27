#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/Pointers.h"

namespace Velmor {

class RoutineRun;

namespace Detail {

template <class P>
constexpr bool Borrows = std::is_reference_v<P> || std::same_as<P, std::string_view>;

/// The first parameter may be the object of a member function, which looks like any other reference.
template <class First = int, class... Rest>
constexpr bool OwnsParameters =
    !(Borrows<Rest> || ...) &&
    !(Borrows<First> && (CheckedPointer<std::remove_cvref_t<First>> || std::is_convertible_v<First, std::string_view>));

/// A share in the object of a member function, if a Ref owns it.
template <class First, class... Rest>
std::shared_ptr<const void> ShareInSelf(First& first, Rest&...) {
    if constexpr (requires { first.weak_from_this(); }) {
        return first.weak_from_this().lock();
    } else {
        return nullptr;
    }
}
inline std::shared_ptr<const void> ShareInSelf() {
    return nullptr;
}

} // namespace Detail

/// What a routine can `co_await`, besides a Task and another routine. The functions below make one.
struct Wait {
    bool atEndOfFrame = false;
    float seconds = 0;
    std::function<bool()> until;

    bool await_ready() const { return until && until(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().Pause(std::move(*this));
    }
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
/// At least until the next frame.
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {.atEndOfFrame = true};
}
/// Asked at once and then every frame. The condition may capture the routine's variables by reference.
inline Wait Until(std::function<bool()> condition) {
    return {.until = std::move(condition)};
}
inline Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

/// Work that is spread over frames. It does nothing until it is started on a component or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        };

        template <class... Parameters>
        explicit promise_type(Parameters&... parameters) : self(Detail::ShareInSelf(parameters...)) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
        void Pause(Wait wait);

        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;
        /// The object whose member function this is, which may be another than the one it was started on.
        std::shared_ptr<const void> self;
    };

    /// A routine that is over at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !m_frame || m_frame.done(); }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// A routine that has been started. It reads as false once that is over; another routine can await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself goes on until its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// Starts a routine that belongs to no component, and lasts until it ends or the run does.
RoutineHandle StartFreeRoutine(Routine routine);

} // namespace Velmor

template <class... Parameters>
struct std::coroutine_traits<Velmor::Routine, Parameters...> {
    static_assert(Velmor::Detail::OwnsParameters<Parameters...>, "A routine outlives its call: pass by value");
    using promise_type = Velmor::Routine::promise_type;
};
