#pragma once

#include "client/frame/Singleton.h"
#include "client/frame/state/StateValidator.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class StartFlowStep;

/// Greets a returning player with a few offers, at most once in a run of the game and once in so many days.
class StartFlowManager final : public SingletonComponent<StartFlowManager> {
public:
    static void Describe(Type<StartFlowManager>& type);

    static bool WaitingToRunStartFlow();
    static bool IsRunningStartFlow();
    /// It has run, or been passed over.
    static bool HasBeenShownStartFlow();
    static void FinishStartFlow();

    /// The mission guides hold back for the flow. This tells them to look again.
    static inline PerRun<Event<>> OnGuidesShouldRefresh;

private:
    void OnInit() override;
    /// A scene is announced as loaded a frame before it takes input, so the flow looks again until it can run.
    void LateUpdate() override;

    void WaitForRequiredMission();
    void TryToRun();
    void RunNextStep();

    /// By name, since the manager is loaded before the design data. It may be empty.
    std::string m_requiredMission;
    int m_cooldownDays = 1;
    std::vector<Handle<StartFlowStep>> m_steps;
    StateValidator m_stateValidator;
    int m_stepIndex = 0;
};

} // namespace Velmor
