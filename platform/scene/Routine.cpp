/*
 * Lets routines await one another within one RoutineRun. An awaited routine takes over its
 * caller's run and is resumed directly; at its end control passes back to the caller, where
 * await_resume rethrows a stored error.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/RoutineRun.h"

namespace Velmor {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // The outermost routine has no caller, and a run that is over must not go on in one, so
    // control returns to whoever resumed the coroutine.
    if (!promise.caller || promise.run->IsOver()) {
        return std::noop_coroutine();
    }
    promise.run->Enter(promise.caller);
    return promise.caller;
}

void Routine::promise_type::Pause(Wait wait) {
    run->Pause(std::move(wait));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The previous frame ends up in the local and is destroyed with it; assigning a routine to
    // itself leaves it intact.
    Routine replaced(std::move(other));
    std::swap(m_frame, replaced.m_frame);
    return *this;
}

Routine::~Routine() {
    if (m_frame) {
        m_frame.destroy();
    }
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    promise_type& promise = m_frame.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    promise.run->Enter(m_frame);
    return m_frame;
}

void Routine::await_resume() const {
    if (m_frame && m_frame.promise().error) {
        std::rethrow_exception(m_frame.promise().error);
    }
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> run = m_run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineRun> run = m_run.lock()) {
        run->Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    // The handle is captured by value, since the wait may outlast the one it was made from.
    return Until([handle = *this] { return !handle; });
}

RoutineHandle StartFreeRoutine(Routine routine) {
    const std::shared_ptr<RoutineRun> run = RoutineRun::Prepare(std::move(routine), nullptr);
    run->Resume();
    return RoutineHandle(run);
}

} // namespace Velmor
