/*
 * Keeps the started routines in one list and resumes each when its wait is over. Prepare adds a
 * run, ResumeDue asks IsDue and then calls Resume, and Pause stores the next wait. Stop can be
 * called from inside the routine itself, so m_executing postpones the release of its frame until
 * control is back here.
 */
#include "platform/scene/RoutineRun.h"

#include <vector>

#include "core/ScopedValue.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/scene/PerRun.h"

namespace Velmor {
namespace {

/// Forgives the rounding in a sum of deltas, so that a second is sixty frames and not sixty-one.
constexpr float TimeTolerance = 1e-4f;

PerRun<std::vector<std::shared_ptr<RoutineRun>>> s_runs;

} // namespace

std::shared_ptr<RoutineRun> RoutineRun::Prepare(Routine routine, const Object* owner) {
    return s_runs->emplace_back(std::make_shared<RoutineRun>(std::move(routine), owner));
}

void RoutineRun::ResumeDue(bool atEndOfFrame) {
    // The count is taken once, so a routine prepared during this pass waits for a later one.
    // Indexing stays valid when the list grows meanwhile.
    for (size_t index = 0, count = s_runs->size(); index < count; ++index) {
        RoutineRun& run = *(*s_runs)[index];
        if (!run.m_over && run.m_wait.atEndOfFrame == atEndOfFrame && run.IsDue()) {
            run.Resume();
        }
    }
    std::erase_if(*s_runs, [](const auto& run) { return run->m_over; });
}

void RoutineRun::StopAll() {
    for (size_t index = 0; index < s_runs->size(); ++index) {
        (*s_runs)[index]->Stop();
    }
}

RoutineRun::RoutineRun(Routine routine, const Object* owner)
    : m_routine(std::move(routine)), m_owner(owner), m_innermost(m_routine.m_frame), m_over(!m_innermost) {
    if (m_innermost) {
        m_innermost.promise().run = this;
    }
}

void RoutineRun::Resume() {
    if (m_over) {
        return;
    }
    {
        const ScopedValue executing(m_executing, true);
        m_innermost.resume();
    }
    if (const std::exception_ptr error = m_routine.m_frame.promise().error) {
        Log::Caught(error, m_owner.Get());
    }
    if (m_over || m_routine.m_frame.done()) {
        Stop();
    }
}

void RoutineRun::Stop() {
    m_over = true;
    // A coroutine frame must not be destroyed while it runs, nor a condition while it is
    // evaluated. Resume and IsDue call Stop again afterwards, which then releases both.
    if (!m_executing) {
        m_wait = {};
        m_routine = {};
    }
}

void RoutineRun::Pause(Wait wait) {
    m_wait = std::move(wait);
    m_pausedInFrame = FrameTime::Count();
}

bool RoutineRun::IsDue() {
    if (m_wait.atEndOfFrame) {
        return true;
    }
    if (!m_wait.until) {
        // The frame of the pause subtracts nothing. After it, 0.05 seconds at 0.02 per frame
        // become 0.03, 0.01 and -0.01, so the third frame is due.
        return m_pausedInFrame != FrameTime::Count() && (m_wait.seconds -= FrameTime::Delta()) <= TimeTolerance;
    }
    bool due = false;
    try {
        const ScopedValue executing(m_executing, true);
        due = m_wait.until();
    } catch (const std::exception&) {
        Log::Caught(std::current_exception(), m_owner.Get());
        m_over = true;
    }
    if (m_over) {
        Stop();
    }
    return due;
}

} // namespace Velmor
