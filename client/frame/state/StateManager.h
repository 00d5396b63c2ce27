#pragma once

#include "client/frame/Singleton.h"
#include "client/frame/state/StateValidator.h"

namespace Velmor {

/// What is going on at the moment, as an ordered set of names: the scene, open windows and tabs, modes. Input, prompts
/// and the HUD decide from it whether they may act or show.
class StateManager final : public SingletonComponent<StateManager> {
public:
    static void Describe(Type<StateManager>& type);

    // Both raise the events even if the set stays as it was.
    static void AddState(const std::string& state, bool callEvents = true);
    static void RemoveState(const std::string& state, bool callEvents = true);
    /// Raises nothing.
    static void ClearAllStates();
    static void ForceUpdateStateEvents();

    static const std::vector<std::string>& States();
    static bool HasState(std::string_view state);
    static bool HasAny(const std::vector<std::string>& states);

    using StateChange = Event<>;

    // These two are emptied at the start of every scene change.
    static inline PerRun<StateChange> OnStateChanged;
    /// Once for all the changes of a frame.
    static inline PerRun<StateChange> LateOnStateChanged;
    static inline PerRun<StateChange> OnStateChangedPermanent;

    /// While this is off, the next late event is raised whatever window is queued.
    bool CheckNextTypeInQueueLate() const { return m_checkNextTypeInQueueLate; }
    void SetCheckNextTypeInQueueLate(bool check) { m_checkNextTypeInQueueLate = check; }

private:
    static void UpdateStates(bool callEvents);

    void OnInit() override;
    void LateUpdate() override;
    bool IsHeldBackByQueuedWindow() const;

    /// Windows that keep the HUD as it is while they wait to open.
    StateFilter m_dontChangeStatesIfQueueContains;
    bool m_logStatesOnChange = false;
    bool m_checkNextTypeInQueueLate = false;
    bool m_statesWereUpdated = false;
};

} // namespace Velmor
