/*
 * Runs an object's states: tracks set properties from curves, bones turn about their rest, cues
 * are called on the way. Enter calls Leave, which puts back what the last state's tracks moved,
 * then binds the new tracks and bones and sets the first pose. Update advances the time, poses,
 * calls cues and tries transitions, and hands over to Finish once the time is past the state's
 * length. Setters and handlers can change the state in the midst of this, so the methods note
 * m_entries first and compare it afterwards. A state asked for while the animator is off waits in
 * m_requested for OnEnable.
 */
#include "platform/animation/Animator.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "platform/math/Rotations.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/SceneCodecs.h"

namespace Velmor {

void AnimationCue::Describe(Type<AnimationCue>& type) {
    type.Field("time", &AnimationCue::time).Field("call", &AnimationCue::call);
}

void AnimationTransition::Describe(Type<AnimationTransition>& type) {
    type.Field("to", &AnimationTransition::to)
        .Field("parameter", &AnimationTransition::parameter)
        .Field("equals", &AnimationTransition::equals)
        .Field("atEnd", &AnimationTransition::atEnd);
}

void AnimationState::Describe(Type<AnimationState>& type) {
    type.Field("name", &AnimationState::name)
        .Field("trigger", &AnimationState::trigger)
        .Field("flag", &AnimationState::flag)
        .Field("next", &AnimationState::next)
        .Field("loop", &AnimationState::loop)
        .Field("length", &AnimationState::length)
        .Field("tracks", &AnimationState::tracks)
        .Field("bones", &AnimationState::bones)
        .Field("fade", &AnimationState::fade)
        .Field("transitions", &AnimationState::transitions)
        .Field("cues", &AnimationState::cues)
        .OptionalField("onEnter", &AnimationState::onEnter)
        .OptionalField("onEnd", &AnimationState::onEnd);
}

float AnimationState::Length() const {
    float longest = 0;
    for (const AnimationTrack& track : tracks) {
        longest = std::max(longest, track.curve.Duration());
    }
    for (const BoneTrack& track : bones) {
        longest = std::max(longest, track.turn.Duration());
    }
    // Tracks of 0.5 and 0.8 seconds and a bone of 1.2 give 1.2. A length of 2 makes it 2, and the
    // curves hold their last values for the rest.
    return length.value_or(longest);
}

namespace {

/// That a name names a state, for the table's check.
void CheckNames(const std::vector<AnimationState>& states) {
    // An empty name passes, since a state may have no successor.
    const auto check = [&](const std::string& name) {
        if (!name.empty() && !Contains(Select(states, &AnimationState::name), name)) {
            throw KeyNotFoundException(Format("The animator has no state \"{0}\"", name));
        }
    };
    for (const AnimationState& state : states) {
        check(state.next);
        for (const AnimationTransition& transition : state.transitions) {
            check(transition.to);
        }
    }
}

/// Depth first, the root included.
Handle<Transform> FindBone(const Handle<Transform>& root, std::string_view name) {
    if (root->Owner()->Name() == name) {
        return root;
    }
    for (const Handle<Transform>& child : root->Children()) {
        if (Handle<Transform> bone = FindBone(child, name)) {
            return bone;
        }
    }
    return nullptr;
}

} // namespace

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Base<Component>().Field("states", &AnimatorController::states).AfterRead(&AnimatorController::CheckStates);
}

void AnimatorController::CheckStates() const {
    CheckNames(states);
}

void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>()
        .Field("states", &Animator::m_states)
        .OptionalField("controller", &Animator::m_controller)
        .OptionalField("skeleton", &Animator::m_skeleton)
        .Field("speed", &Animator::m_speed)
        .AfterRead(&Animator::CheckStates)
        .Operation("Play", &Animator::PlayNamed)
        .Operation("SetTrigger", &Animator::TriggerNamed);
}

void Animator::Play(std::string_view state) {
    Enter(IndexOfState(state));
}

void Animator::SetController(Handle<AnimatorController> controller) {
    if (!controller) {
        return;
    }
    const bool running = IsActiveAndEnabled();
    // Leave comes before the states are replaced: it puts back what the old tracks moved and sets
    // m_current to -1, so no index into the old list stays in use.
    if (running) {
        Leave();
    }
    m_controller = std::move(controller);
    m_states = m_controller->states;
    // A request made while off is an index into the old list, and could mean another state in the
    // new one.
    m_requested = -1;
    if (running && !m_states.empty()) {
        Enter(RestingState());
    }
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
    // The flag is kept even while the animator is off. OnEnable then finds its state through
    // RestingState, unless a request is waiting.
    if (index < 0 || !IsActiveAndEnabled()) {
        return;
    }
    if (on) {
        Enter(index);
    } else if (index == m_current) {
        // The flag is already out of m_flags, so RestingState looks for a state whose flag is
        // still set, and otherwise takes the first.
        Enter(m_states[index].next.empty() ? RestingState() : IndexOfState(m_states[index].next));
    }
}

bool Animator::Flag(std::string_view flag) const {
    return Contains(m_flags, flag);
}

void Animator::SetInteger(std::string_view name, int value) {
    const auto found = std::ranges::find(m_integers, name, &std::pair<std::string, int>::first);
    if (found != m_integers.end()) {
        found->second = value;
    } else {
        m_integers.emplace_back(name, value);
    }
}

int Animator::Integer(std::string_view name) const {
    const auto found = std::ranges::find(m_integers, name, &std::pair<std::string, int>::first);
    return found != m_integers.end() ? found->second : 0;
}

int Animator::Parameter(std::string_view name) const {
    // A set flag hides an integer of the same name. With no such integer, a cleared flag gives 0,
    // so a transition can wait for that with equals at 0.
    return Flag(name) ? 1 : Integer(name);
}

int Animator::Transition(const AnimationState& state, bool atEnd) const {
    for (const AnimationTransition& transition : state.transitions) {
        if (transition.atEnd == atEnd &&
            (transition.parameter.empty() || Parameter(transition.parameter) == transition.equals)) {
            return IndexOfState(transition.to);
        }
    }
    return -1;
}

std::string_view Animator::CurrentState() const {
    return m_current < 0 ? std::string_view() : m_states[m_current].name;
}

void Animator::OnWake() {
    if (m_controller) {
        m_states = m_controller->states;
    }
}

void Animator::OnEnable() {
    if (!m_states.empty()) {
        const int requested = std::exchange(m_requested, -1);
        Enter(requested < 0 ? RestingState() : requested);
    }
}

void Animator::OnDisable() {
    // Leave puts back the tracks' properties but not the bones. These return to rest here at once,
    // and with the lists emptied the next enabling reads their rest anew.
    Leave();
    m_posedBones.clear();
    m_posedBefore.clear();
    for (const auto& [bone, rest] : std::exchange(m_rests, {})) {
        if (bone) {
            bone->SetLocalRotation(rest);
        }
    }
}

void Animator::Update() {
    if (!m_playing) {
        return;
    }
    const AnimationState& state = m_states[m_current];
    // The count also tells when the same state has been entered again, which comparing m_current
    // would miss.
    const int entries = m_entries;
    const float step = FrameTime::Delta() * m_speed;
    const float before = std::exchange(m_time, m_time + step);
    m_sinceEntry += step;
    Pose();
    Cue(state, before);
    if (entries != m_entries) {
        return;
    }
    if (const int next = Transition(state, false); next >= 0) {
        Enter(next);
    } else if (m_time > state.Length()) {
        Finish(state);
    }
}

void Animator::CheckStates() const {
    CheckNames(m_states);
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
    // Binding must follow Leave, because BindTo notes the present value as the one to put back,
    // and that must not be one the old state had set. Each track gets one binding, in order, as
    // Pose pairs the two by index.
    m_bindings = Select(m_states[state].tracks, [&](const AnimationTrack& track) {
        // A target that was given but is gone still has an identity. It gets an empty binding,
        // which Pose and Leave pass over, not the animator's own object.
        const bool isOwn = !track.target.Identity();
        return isOwn || track.target ? track.BindTo(isOwn ? GetTransform() : track.target) : TrackBinding();
    });
    BindBones(m_states[state]);
    m_current = state;
    m_playing = true;
    const int entries = m_entries;
    Pose();
    const AnimationState& entered = m_states[state];
    entered.onEnter.Invoke();
    if (entries == m_entries && OnStateEntered.HasHandlers()) {
        OnStateEntered.Raise(entered.name);
    }
}

Quaternion Animator::RestOf(const Handle<Transform>& bone) {
    // The rest is read once and kept until OnDisable. Read again in a later state, it would be a
    // turned pose, and the turns would add up.
    for (const auto& [known, rest] : m_rests) {
        if (known == bone) {
            return rest;
        }
    }
    return m_rests.emplace_back(bone, bone->LocalRotation()).second;
}

void Animator::BindBones(const AnimationState& state) {
    // The two lists trade places, so that changing state costs no memory once each has grown.
    std::swap(m_posedBones, m_posedBefore);
    m_posedBones.clear();
    std::vector<PosedBone>& before = m_posedBefore;
    const Handle<Transform>& skeleton = m_skeleton ? m_skeleton : GetTransform();
    for (size_t index = 0; index < state.bones.size(); ++index) {
        // A controller serves many rigs, and a bone that this one lacks is passed over.
        if (Handle<Transform> bone = FindBone(skeleton, state.bones[index].bone)) {
            const Quaternion rest = RestOf(bone);
            m_posedBones.push_back({std::move(bone), rest, {}, static_cast<int>(index)});
        }
    }
    // Bones that the new state does not turn stay on the list with track -1 and fade to rest. They
    // are handed on from state to state, so a fade cut short is taken up again.
    for (PosedBone& posed : before) {
        if (posed.bone &&
            !std::ranges::any_of(m_posedBones, [&](const PosedBone& now) { return now.bone == posed.bone; })) {
            m_posedBones.push_back({std::move(posed.bone), posed.rest, {}, -1});
        }
    }
    // The fade starts from where each bone lies now, so a change in the middle of a fade makes no
    // jump.
    for (PosedBone& posed : m_posedBones) {
        posed.from = posed.bone->LocalRotation();
    }
    m_sinceEntry = 0;
}

void Animator::Leave() {
    ++m_entries;
    m_sinceEntry = 0;
    m_current = -1;
    m_time = 0;
    m_playing = false;
    // The list is emptied before the setters run, so a setter that leads back here finds nothing
    // to put back twice.
    for (const TrackBinding& binding : std::exchange(m_bindings, {})) {
        if (binding.subject) {
            binding.set(binding.rest);
        }
    }
}

void Animator::Pose() const {
    const int entries = m_entries;
    // A setter can bring on another state or turn the animator off. The bindings are then not
    // those the loop began with, and m_current may be -1.
    for (size_t index = 0; entries == m_entries && index < m_bindings.size(); ++index) {
        if (m_bindings[index].subject) {
            m_bindings[index].set(m_states[m_current].tracks[index].curve.Evaluate(m_time));
        }
    }
    if (entries == m_entries) {
        PoseBones();
    }
}

void Animator::PoseBones() const {
    const AnimationState& state = m_states[m_current];
    // With a fade of 0.15, the weight is a third after 0.05 seconds. It is 0 on entry, so the
    // bones start where they were; a fade of 0 skips the division and gives 1.
    const float weight = state.fade > 0 ? std::min(1.0f, m_sinceEntry / state.fade) : 1;
    for (const PosedBone& posed : m_posedBones) {
        if (!posed.bone) {
            continue;
        }
        const Quaternion target =
            posed.track < 0 ? posed.rest : posed.rest * FromEulerAngles(state.bones[posed.track].turn.Evaluate(m_time));
        posed.bone->SetLocalRotation(weight < 1 ? Slerp(posed.from, target, weight) : target);
    }
}

void Animator::Finish(const AnimationState& state) {
    const int entries = m_entries;
    const float length = state.Length();
    // Set before the handlers run, since one may enter a state that sets m_playing itself. A loop
    // of length 0 stops here, as fmod by 0 gives NaN.
    m_playing = state.loop && length > 0;
    if (m_playing) {
        m_time = std::fmod(m_time, length);
        // With a length of 1 and a step from 0.9 to 1.1, Update has called the cues from 0.9 on.
        // The time wraps to 0.1, and this calls those from 0 up to there.
        Cue(state, 0);
    }
    state.onEnd.Invoke();
    if (OnStateEnded.HasHandlers()) {
        OnStateEnded.Raise(state.name);
    }
    if (entries != m_entries) {
        return;
    }
    // If no transition is met, a state with a flag holds its last pose, and SetFlag follows its
    // next once the flag is cleared.
    if (const int next = Transition(state, true); next >= 0) {
        Enter(next);
    } else if (!state.loop && state.flag.empty() && !state.next.empty()) {
        Play(state.next);
    }
}

void Animator::Cue(const AnimationState& state, float since) const {
    const int entries = m_entries;
    for (const AnimationCue& cue : state.cues) {
        // The start counts and the end does not, so a cue between two frames is called once: at
        // 0.3 it falls in 0.3 to 0.4, not in 0.2 to 0.3.
        if (entries == m_entries && cue.time >= since && cue.time < m_time) {
            cue.call.Invoke();
        }
    }
}

} // namespace Velmor
