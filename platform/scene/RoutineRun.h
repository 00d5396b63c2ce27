#pragma once

#include "core/Object.h"
#include "platform/scene/Routine.h"

namespace Velmor {

/// A started routine with the routines that it has called, and what the innermost of them waits for.
class RoutineRun {
public:
    /// Makes the routine known to the frame loop. It has not run yet. `owner` is named when it throws.
    static std::shared_ptr<RoutineRun> Prepare(Routine routine, const Object* owner);
    /// Resumes the routines whose wait is over: those that wait for the end of the frame, or the others.
    static void ResumeDue(bool atEndOfFrame);
    static void StopAll();

    RoutineRun(Routine routine, const Object* owner);

    bool IsOver() const { return m_over; }
    void Resume();
    void Stop();

    void Enter(Routine::Frame frame) { m_innermost = frame; }
    void Pause(Wait wait);

private:
    bool IsDue();

    Routine m_routine;
    Handle<const Object> m_owner;
    Routine::Frame m_innermost;
    Wait m_wait;
    int64_t m_pausedInFrame = 0;
    bool m_executing = false;
    bool m_over = false;
};

} // namespace Velmor
