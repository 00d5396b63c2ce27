/*
 * Completes tasks and wakes what waits for them. An outcome never runs its continuations directly:
 * Finish posts them to a queue that RunContinuations empties. Waiting coroutines are parked under
 * a number, so that their steps can tell whether they still exist.
 */
#include "platform/scene/Task.h"

#include <deque>
#include <map>

#include "platform/scene/Log.h"
#include "platform/scene/PerRun.h"

namespace Velmor {
namespace {

/// The coroutines that wait for a task, by their numbers.
struct Parking {
    ~Parking() {
        for (const auto& [number, waiter] : waiters) {
            waiter->destroy();
        }
    }

    std::map<uint64_t, std::shared_ptr<std::coroutine_handle<>>> waiters;
    uint64_t lastNumber = 0;
};

PerRun<Parking> s_parking;
PerRun<std::deque<std::function<void()>>> s_posted;

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceledException&) {
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Routine CompleteAfter(Wait wait, TaskSource<> source) {
    // A condition that throws fails the task, for its waiter to hear of.
    if (wait.until) {
        wait.until = [condition = std::move(wait.until), source] {
            try {
                return condition();
            } catch (const std::exception&) {
                // SetError answers true for the first outcome, which also ends the wait. The
                // SetResult after it then finds the task completed and changes nothing.
                return source.SetError(std::current_exception());
            }
        };
    }
    co_await wait;
    source.SetResult();
}

} // namespace

void PostContinuation(std::function<void()> step) {
    s_posted->push_back(std::move(step));
}

void RunContinuations() {
    while (!s_posted->empty()) {
        // Taken out of the queue before it runs, as the step may post more.
        const std::function<void()> step = std::move(s_posted->front());
        s_posted->pop_front();
        Guarded(nullptr, step);
    }
}

namespace Detail {

TaskOutcome::~TaskOutcome() {
    // A canceled task is not logged, even if nobody looked at its error.
    if (status == TaskStatus::Faulted && !errorSeen) {
        Log::Caught(error);
    }
}

void TaskOutcome::Finish(TaskStatus outcome) {
    // The status changes first, so that WhenFinished posts the steps instead of storing them
    // again.
    status = outcome;
    for (std::function<void()>& step : std::exchange(continuations, {})) {
        WhenFinished(std::move(step));
    }
}

bool TaskOutcome::Fail(std::exception_ptr cause) {
    if (status != TaskStatus::Pending) {
        return false;
    }
    if (!cause) {
        throw ArgumentNullException("A task cannot fail without an error");
    }
    error = std::move(cause);
    Finish(IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted);
    return true;
}

void TaskOutcome::WhenFinished(std::function<void()> step) {
    if (status == TaskStatus::Pending) {
        continuations.push_back(std::move(step));
    } else {
        // A posted step keeps the outcome alive until it has run; the step made by Then holds only
        // a weak pointer and needs this.
        PostContinuation([step = std::move(step), self = shared_from_this()] { step(); });
    }
}

void TaskOutcome::ThrowUnlessSucceeded() {
    if (status == TaskStatus::Pending) {
        throw InvalidOperationException("The task has no result yet");
    }
    if (error) {
        errorSeen = true;
        std::rethrow_exception(error);
    }
}

std::function<void()> Park(std::coroutine_handle<> waiter) {
    const uint64_t number = ++s_parking->lastNumber;
    // The map holds the only lasting reference, so a step called twice, or after the parking is
    // gone, finds nothing to resume.
    const std::weak_ptr parked = s_parking->waiters[number] = std::make_shared<std::coroutine_handle<>>(waiter);
    return [number, parked] {
        if (const auto stillWaiting = parked.lock()) {
            // Erased before resuming, so that a coroutine which runs to its end is not destroyed a
            // second time by ~Parking.
            s_parking->waiters.erase(number);
            stillWaiting->resume();
        }
    };
}

} // namespace Detail

Task<> CompletedTask() {
    co_return;
}

Task<> AsTask(Wait wait) {
    const TaskSource<> source;
    StartFreeRoutine(CompleteAfter(std::move(wait), source));
    return source.GetTask();
}

Task<> Delay(TimeSpan span) {
    return AsTask(Seconds(static_cast<float>(span.TotalSeconds())));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        co_await task.Completion();
        // Marks the error as seen. If the second and third of three tasks fail, the loop below
        // throws the second's error, and the third's is not logged as unnoticed.
        task.Error();
    }
    for (const Task<>& task : tasks) {
        task.Result();
    }
}

} // namespace Velmor
