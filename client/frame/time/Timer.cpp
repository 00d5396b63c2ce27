/*
 * Raises a regular and a fast tick from two countdowns that run in LateUpdate. The scene-bound
 * listeners are dropped when a scene change starts, while the permanent ones stay.
 */
#include "client/frame/time/Timer.h"

#include "client/frame/scenes/SceneLoader.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {
namespace {

/// The frame of a tick counts for nothing, and what was overshot is not carried over.
bool CountDown(float& timeLeft, float period) {
    // Both countdowns start at 0, so the first LateUpdate ticks at once. With a period of 0.1 and
    // frames of 0.04, the time left goes 0.1, 0.06, 0.02, -0.02, and the tick comes on the fourth
    // frame, after 0.16 seconds.
    const bool due = timeLeft <= 0;
    timeLeft = due ? period : timeLeft - FrameTime::Delta();
    return due;
}

void ClearSceneTicks() {
    Timer::OnTimerTick->Clear();
    Timer::OnTimerTickFast->Clear();
}

} // namespace

void Timer::Describe(Type<Timer>& type) {
    type.Base<Component>()
        .Field("m_regularTimerTick", &Timer::m_regularTimerTick)
        .Field("m_fastTimerTick", &Timer::m_fastTimerTick);
}

void Timer::OnInit() {
    SceneLoader::OnStartSceneChangePermanent->Add(ClearSceneTicks);
}

void Timer::LateUpdate() {
    if (CountDown(m_regularTimer, m_regularTimerTick)) {
        OnTimerTick->Raise();
        OnTimerTickPermanent->Raise();
    }
    if (CountDown(m_fastTimer, m_fastTimerTick)) {
        OnTimerTickFast->Raise();
    }
}

} // namespace Velmor
