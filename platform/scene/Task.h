#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "core/time/TimeSpan.h"
#include "platform/scene/Routine.h"

namespace Velmor {

class TaskCanceledException : public Exception {
public:
    TaskCanceledException() : Exception("A task was canceled.") {}
};

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

/// Runs `step` among this frame's continuations, or the next frame's if those are over.
void PostContinuation(std::function<void()> step);
/// Runs what has been posted, and what that posts. The World does so each frame.
void RunContinuations();

namespace Detail {

/// What a task and its source share. A fault that nobody ever looked at is logged.
struct TaskOutcome : std::enable_shared_from_this<TaskOutcome> {
    ~TaskOutcome();

    void Finish(TaskStatus outcome);
    bool Fail(std::exception_ptr cause);
    void WhenFinished(std::function<void()> step);
    void ThrowUnlessSucceeded();

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool errorSeen = false;
    std::vector<std::function<void()>> continuations;
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Keeps a waiting coroutine until the result is called, which resumes it, or the run ends, which destroys it.
std::function<void()> Park(std::coroutine_handle<> waiter);

} // namespace Detail

/// A result that may not be there yet. Copies share it. A function that returns one may be a coroutine: it runs at once
/// up to its first wait, and unlike a routine is not ended by anything but the end of the run.
template <class T = void>
class Task {
public:
    /// No task. Asking it anything but IsValid throws.
    Task() = default;
    explicit Task(Ref<Detail::TaskState<T>> state) : m_state(std::move(state)) {}

    bool IsValid() const { return static_cast<bool>(m_state); }
    TaskStatus Status() const { return m_state->status; }
    /// In whatever way.
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Error() && !IsCanceled(); }
    std::exception_ptr Error() const {
        m_state->errorSeen |= IsCompleted();
        return m_state->error;
    }

    /// Throws the task's error, or InvalidOperationException while it is pending.
    T Result() const {
        m_state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *m_state->value;
        }
    }

    /// Calls `step(task)` among the continuations once the task is completed, in whatever way.
    void Then(std::function<void(const Task&)> step) const {
        // The waiting step must not own its task, or one that never completes would never be freed.
        m_state->WhenFinished([step = std::move(step), state = std::weak_ptr(m_state.Shared())] {
            step(Task(Ref<Detail::TaskState<T>>(state.lock())));
        });
    }

    /// For `co_await task.Completion()`, which does not throw the task's error.
    Wait Completion() const {
        return Until([task = *this] { return task.IsCompleted(); });
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(Routine::Frame waiter) const { waiter.promise().Pause(Completion()); }
    void await_suspend(std::coroutine_handle<> waiter) const { m_state->WhenFinished(Detail::Park(waiter)); }
    T await_resume() const { return Result(); }

private:
    Ref<Detail::TaskState<T>> m_state;
};

/// The side of a task that completes it. Copies share it. Only the first outcome counts; later ones answer false.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_state); }

    template <class... Value>
    bool SetResult(Value&&... value) const {
        if (m_state->status != TaskStatus::Pending) {
            return false;
        }
        m_state->value.emplace(std::forward<Value>(value)...);
        m_state->Finish(TaskStatus::Succeeded);
        return true;
    }
    bool SetError(std::exception_ptr error) const { return m_state->Fail(std::move(error)); }
    template <std::derived_from<std::exception> Error>
    bool SetError(Error error) const {
        return SetError(std::make_exception_ptr(std::move(error)));
    }
    bool SetCanceled() const { return SetError(TaskCanceledException()); }

private:
    Ref<Detail::TaskState<T>> m_state = MakeRef<Detail::TaskState<T>>();
};

Task<> CompletedTask();
template <class T>
Task<T> CompletedTask(T value) {
    const TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// Completes when a routine's wait would be over.
Task<> AsTask(Wait wait);
Task<> Delay(TimeSpan span);

namespace Detail {

template <class T>
struct TaskReturn {
    void return_value(T value) const { source.SetResult(std::move(value)); }
    TaskSource<T> source;
};

template <>
struct TaskReturn<void> {
    void return_void() const { source.SetResult(); }
    TaskSource<> source;
};

template <class T>
struct TaskPromise : TaskReturn<T> {
    template <class... Parameters>
    explicit TaskPromise(Parameters&... parameters) : self(ShareInSelf(parameters...)) {}

    Task<T> get_return_object() const { return this->source.GetTask(); }
    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { this->source.SetError(std::current_exception()); }
    void Pause(Wait wait) {
        AsTask(std::move(wait))
            .await_suspend(std::coroutine_handle<>(std::coroutine_handle<TaskPromise>::from_promise(*this)));
    }

    std::shared_ptr<const void> self;
};

} // namespace Detail

} // namespace Velmor

template <class T, class... Parameters>
struct std::coroutine_traits<Velmor::Task<T>, Parameters...> {
    static_assert(Velmor::Detail::OwnsParameters<Parameters...>, "A task outlives its call: pass by value");
    using promise_type = Velmor::Detail::TaskPromise<T>;
};

namespace Velmor {

/// Waits for all of the tasks, and then fails as the first of them did, if any did.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks) {
        co_await task.Completion();
        task.Error();
    }
    std::vector<T> results;
    for (const Task<T>& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

} // namespace Velmor
