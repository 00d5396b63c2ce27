/*
 * Manages the one current motion of a tween, from start to completion, stop or rewind. Derived
 * classes create the motion in `Play` and hand it to `Begin`, which replaces the previous one and
 * attaches loops, easing and the completion callback.
 */
#include "client/ui/tweens/Tween.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void Tween::Describe(Type<Tween>& type) {
    type.Base<Component>()
        .Field("m_duration", &Tween::m_duration)
        .Field("m_loop", &Tween::m_loop)
        .Field("m_ease", &Tween::m_ease)
        .Field("m_playOnEnable", &Tween::m_playOnEnable)
        .Field("m_playOnAwake", &Tween::m_playOnAwake)
        .Field("m_isRewindable", &Tween::m_isRewindable)
        .Operation("Play", &Tween::Play)
        .Operation("Rewind", &Tween::Rewind)
        .Operation("Stop", &Tween::Stop);
}

void Tween::Rewind() {
    StartRoutine(RunBackwards(m_tween.SetKept(false)));
}

void Tween::Stop() {
    // Cleared by hand, because a stopped motion does not reach `DoPlayCallback`, which clears it
    // on completion.
    m_isPlaying = false;
    m_tween.Discard();
}

void Tween::OnWake() {
    if (m_playOnAwake) {
        Play();
    }
}

void Tween::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void Tween::Begin(Motion motion) {
    // The new motion is already in place when the old one is discarded.
    std::exchange(m_tween, std::move(motion)).Discard();
    m_isPlaying = true;
    m_tween.SetLoops(m_loop).SetKept(m_isRewindable).SetEase(m_ease).OnComplete([self = Handle<Tween>(this)] {
        self->DoPlayCallback();
    });
}

// The actions are copied, because one may replace itself.
void Tween::DoPlayCallback() {
    // Cleared before the action runs, so that the action can call a `Play` that ignores calls
    // during a play.
    m_isPlaying = false;
    if (const std::function<void()> action = m_playCallback) {
        action();
    }
    OnPlayCallback.RaiseOnce();
}

void Tween::DoRewindCallback() {
    if (const std::function<void()> action = m_rewindCallback) {
        action();
    }
    OnRewindCallback.RaiseOnce();
}

Routine Tween::RunBackwards(Motion motion) {
    motion.PlayBackwards();
    co_await motion;
    // The rewind callback is attached only now, after the way back, and the discard sets it off.
    motion.OnDiscard([self = Handle<Tween>(this)] { self->DoRewindCallback(); }).Discard();
}

} // namespace Velmor
