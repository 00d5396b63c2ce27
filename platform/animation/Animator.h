#pragma once

#include <optional>

#include "platform/animation/AnimationTrack.h"
#include "platform/scene/Calls.h"

namespace Velmor {

struct AnimationCue {
    static void Describe(Type<AnimationCue>& type);

    float time = 0;
    Calls call;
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
    std::vector<AnimationCue> cues;
    Calls onEnd;
};

/// Plays authored states. Whenever it is enabled it begins with the first. What the state before had moved is put back
/// when another begins.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Throws if there is no such state.
    void Play(std::string_view state);
    /// Triggers and flags that no state names are ignored.
    void SetTrigger(std::string_view trigger);
    void SetFlag(std::string_view flag, bool on);
    bool Flag(std::string_view flag) const;

    /// Empty while there is none.
    std::string_view CurrentState() const;
    /// False once a state without a successor has ended.
    bool IsPlaying() const { return m_playing; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// With the state's name; for a loop, at each of its ends.
    Event<std::string> OnStateEnded;

private:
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
    void Cue(const AnimationState& state, float since) const;
    void Finish(const AnimationState& state);

    std::vector<AnimationState> m_states;
    float m_speed = 1;
    std::vector<std::string> m_flags;
    std::vector<TrackBinding> m_bindings;
    int m_current = -1;
    /// What was asked for while the animator was off.
    int m_requested = -1;
    /// Counts the changes of state, so that one made by a handler is noticed.
    int m_entries = 0;
    float m_time = 0;
    bool m_playing = false;
};

} // namespace Velmor
