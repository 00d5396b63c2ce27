#include "platform/animation/Animator.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/SceneCodecs.h"

namespace Velmor {

void AnimationCue::Describe(Type<AnimationCue>& type) {
    type.Field("time", &AnimationCue::time).Field("call", &AnimationCue::call);
}

void AnimationState::Describe(Type<AnimationState>& type) {
    type.Field("name", &AnimationState::name)
        .Field("trigger", &AnimationState::trigger)
        .Field("flag", &AnimationState::flag)
        .Field("next", &AnimationState::next)
        .Field("loop", &AnimationState::loop)
        .Field("length", &AnimationState::length)
        .Field("tracks", &AnimationState::tracks)
        .Field("cues", &AnimationState::cues)
        .OptionalField("onEnd", &AnimationState::onEnd);
}

float AnimationState::Length() const {
    float longest = 0;
    for (const AnimationTrack& track : tracks) {
        longest = std::max(longest, track.curve.Duration());
    }
    return length.value_or(longest);
}

void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>()
        .Field("states", &Animator::m_states)
        .Field("speed", &Animator::m_speed)
        .AfterRead(&Animator::CheckStates)
        .Operation("Play", &Animator::PlayNamed)
        .Operation("SetTrigger", &Animator::TriggerNamed);
}

void Animator::Play(std::string_view state) {
    Enter(IndexOfState(state));
}

void Animator::SetTrigger(std::string_view trigger) {
    const int index = FindIndex(m_states, [&](const AnimationState& state) {
        return (state.trigger.empty() ? state.name : state.trigger) == trigger;
    });
    if (index >= 0) {
        Enter(index);
    }
}

void Animator::SetFlag(std::string_view flag, bool on) {
    if (Flag(flag) == on) {
        return;
    }
    if (on) {
        m_flags.emplace_back(flag);
    } else {
        RemoveFirst(m_flags, flag);
    }
    const int index = FindIndex(m_states, [&](const AnimationState& state) { return state.flag == flag; });
    if (index < 0 || !IsActiveAndEnabled()) {
        return;
    }
    if (on) {
        Enter(index);
    } else if (index == m_current) {
        Enter(m_states[index].next.empty() ? RestingState() : IndexOfState(m_states[index].next));
    }
}

bool Animator::Flag(std::string_view flag) const {
    return Contains(m_flags, flag);
}

std::string_view Animator::CurrentState() const {
    return m_current < 0 ? std::string_view() : m_states[m_current].name;
}

void Animator::OnEnable() {
    if (!m_states.empty()) {
        const int requested = std::exchange(m_requested, -1);
        Enter(requested < 0 ? RestingState() : requested);
    }
}

void Animator::OnDisable() {
    Leave();
}

void Animator::Update() {
    if (!m_playing) {
        return;
    }
    const AnimationState& state = m_states[m_current];
    const int entries = m_entries;
    const float before = std::exchange(m_time, m_time + FrameTime::Delta() * m_speed);
    Pose();
    Cue(state, before);
    if (entries == m_entries && m_time > state.Length()) {
        Finish(state);
    }
}

void Animator::CheckStates() const {
    for (const AnimationState& state : m_states) {
        if (!state.next.empty()) {
            IndexOfState(state.next);
        }
    }
}

int Animator::IndexOfState(std::string_view name) const {
    const int index = FindIndex(m_states, [&](const AnimationState& state) { return state.name == name; });
    if (index < 0) {
        throw KeyNotFoundException(Format("The animator has no state \"{0}\"", name));
    }
    return index;
}

int Animator::RestingState() const {
    return std::max(0, FindIndex(m_states, [&](const AnimationState& state) { return Flag(state.flag); }));
}

void Animator::Enter(int state) {
    if (!IsActiveAndEnabled()) {
        m_requested = state;
        return;
    }
    Leave();
    m_bindings = Select(m_states[state].tracks, [&](const AnimationTrack& track) {
        const bool isOwn = !track.target.Identity();
        return isOwn || track.target ? track.BindTo(isOwn ? GetTransform() : track.target) : TrackBinding();
    });
    m_current = state;
    m_playing = true;
    Pose();
}

void Animator::Leave() {
    ++m_entries;
    m_current = -1;
    m_time = 0;
    m_playing = false;
    for (const TrackBinding& binding : std::exchange(m_bindings, {})) {
        if (binding.subject) {
            binding.set(binding.rest);
        }
    }
}

void Animator::Pose() const {
    const int entries = m_entries;
    for (size_t index = 0; entries == m_entries && index < m_bindings.size(); ++index) {
        if (m_bindings[index].subject) {
            m_bindings[index].set(m_states[m_current].tracks[index].curve.Evaluate(m_time));
        }
    }
}

void Animator::Finish(const AnimationState& state) {
    const int entries = m_entries;
    const float length = state.Length();
    m_playing = state.loop && length > 0;
    if (m_playing) {
        m_time = std::fmod(m_time, length);
        Cue(state, 0);
    }
    state.onEnd.Invoke();
    if (OnStateEnded.HasHandlers()) {
        OnStateEnded.Raise(state.name);
    }
    if (entries == m_entries && !state.loop && state.flag.empty() && !state.next.empty()) {
        Play(state.next);
    }
}

void Animator::Cue(const AnimationState& state, float since) const {
    const int entries = m_entries;
    for (const AnimationCue& cue : state.cues) {
        if (entries == m_entries && cue.time >= since && cue.time < m_time) {
            cue.call.Invoke();
        }
    }
}

} // namespace Velmor
