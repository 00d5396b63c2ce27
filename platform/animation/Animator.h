#pragma once

#include <optional>

#include "platform/animation/AnimationTrack.h"
#include "platform/animation/BoneTrack.h"
#include "platform/scene/Calls.h"

namespace Velmor {

struct AnimationCue {
    static void Describe(Type<AnimationCue>& type);

    float time = 0;
    Calls call;
};

/// A way out of a state, taken when a parameter of the animator has a value: a flag counts as 1 while it is set.
struct AnimationTransition {
    static void Describe(Type<AnimationTransition>& type);

    std::string to;
    /// A flag's or an integer's name; none is always met.
    std::string parameter;
    int equals = 1;
    /// Only as the state ends, or as a loop comes round; otherwise in any frame.
    bool atEnd = true;
};

/// A named clip, and what leads to it and from it.
struct AnimationState {
    static void Describe(Type<AnimationState>& type);

    /// That of its longest track, unless it has one of its own.
    float Length() const;

    std::string name;
    /// The trigger that starts it, if that is not its name.
    std::string trigger;
    /// It is entered when this flag is set, and left when that is cleared.
    std::string flag;
    /// Follows at its end, or when its flag is cleared. Without one it holds its last pose, or for a flag goes back to
    /// the first state.
    std::string next;
    bool loop = false;
    std::optional<float> length;
    std::vector<AnimationTrack> tracks;
    std::vector<BoneTrack> bones;
    /// Seconds over which the bones go from the pose before to this one.
    float fade = 0.15f;
    /// Tried in order, before `next`.
    std::vector<AnimationTransition> transitions;
    std::vector<AnimationCue> cues;
    Calls onEnter;
    Calls onEnd;
};

/// A set of states that animators share, and that one can be given in place of another: a character has one for
/// walking about, and another for posing.
class AnimatorController final : public Component {
public:
    static void Describe(Type<AnimatorController>& type);

    std::vector<AnimationState> states;

private:
    void CheckStates() const;
};

/// Plays authored states: those of its controller if it has one, else its own. Whenever it is enabled it begins with
/// the first. What the state before had moved is put back when another begins; the bones that it turned fade to the new
/// pose instead, and are put back when the animator is disabled.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Throws if there is no such state.
    void Play(std::string_view state);
    /// Takes the controller's states in place of those it had, and begins again with the first. None keeps the states.
    void SetController(Handle<AnimatorController> controller);
    const Handle<AnimatorController>& Controller() const { return m_controller; }
    /// Triggers and flags that no state names are ignored.
    void SetTrigger(std::string_view trigger);
    void SetFlag(std::string_view flag, bool on);
    bool Flag(std::string_view flag) const;
    /// An integer parameter, for the transitions. One never set is 0.
    void SetInteger(std::string_view name, int value);
    int Integer(std::string_view name) const;

    /// Empty while there is none.
    std::string_view CurrentState() const;
    /// False once a state without a successor has ended.
    bool IsPlaying() const { return m_playing; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// With the state's name, once its first pose is set.
    Event<std::string> OnStateEntered;
    /// With the state's name; for a loop, at each of its ends.
    Event<std::string> OnStateEnded;

private:
    /// A bone that the state turns, or that goes back to rest (track -1).
    struct PosedBone {
        Handle<Transform> bone;
        Quaternion rest;
        Quaternion from;
        int track = -1;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PlayNamed(std::string state) { Play(state); }
    void TriggerNamed(std::string trigger) { SetTrigger(trigger); }
    void CheckStates() const;
    int IndexOfState(std::string_view name) const;
    int RestingState() const;
    void Enter(int state);
    void Leave();
    void Pose() const;
    void PoseBones() const;
    void BindBones(const AnimationState& state);
    Quaternion RestOf(const Handle<Transform>& bone);
    int Parameter(std::string_view name) const;
    /// The state that the first transition which is met leads to, or -1.
    int Transition(const AnimationState& state, bool atEnd) const;
    void Cue(const AnimationState& state, float since) const;
    void Finish(const AnimationState& state);

    std::vector<AnimationState> m_states;
    Handle<AnimatorController> m_controller;
    /// Where bones are looked for by name; the animator's own object if none.
    Handle<Transform> m_skeleton;
    float m_speed = 1;
    std::vector<std::string> m_flags;
    std::vector<std::pair<std::string, int>> m_integers;
    std::vector<TrackBinding> m_bindings;
    std::vector<PosedBone> m_posedBones;
    std::vector<PosedBone> m_posedBefore;
    /// How each bone that has been turned lay before.
    std::vector<std::pair<Handle<Transform>, Quaternion>> m_rests;
    int m_current = -1;
    /// What was asked for while the animator was off.
    int m_requested = -1;
    /// Counts the changes of state, so that one made by a handler is noticed.
    int m_entries = 0;
    float m_time = 0;
    float m_sinceEntry = 0;
    bool m_playing = false;
};

} // namespace Velmor
