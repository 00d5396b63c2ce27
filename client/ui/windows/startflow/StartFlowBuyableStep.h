#pragma once

#include "client/frame/state/StateValidator.h"
#include "client/ui/windows/startflow/StartFlowStep.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Buyable;

/// Offers of which at most one is made: the first that makes sense for the player.
struct StartFlowBuyableStepConfig {
    struct StepBuyable {
        static void Describe(Type<StepBuyable>& type);

        Ptr<const Velmor::Buyable> Buyable() const;
        bool CanDisplayThis() const;
        std::string ToString() const { return m_buyableScriptable.empty() ? "NONE" : m_buyableScriptable; }
        void UpdateLabel() { m_label = ToString(); }

        /// What the entry is called in a list of them.
        std::string m_label;

        // The names of design assets, which are loaded after the step. Either may be empty.
        std::string m_requiredMission;
        std::string m_buyableScriptable;
        int m_consumableCooldownDaysAfterPurchase = 0;
        StateValidator m_stateValidator;
        AssetReferenceT<Template> m_windowRef;
        // The page to open, if the window is a TabMenu.
        std::string m_tabTypeName;
        std::string m_tabName;
    };

    static void Describe(Type<StartFlowBuyableStepConfig>& type);

    Ptr<const StepBuyable> GetBuyableToDisplay() const;

    std::vector<StepBuyable> m_stepBuyables;
};

/// Shows the windows of its offers, one after the other, behind everything else in the window queue.
class StartFlowBuyableStep final : public StartFlowStep {
public:
    static void Describe(Type<StartFlowBuyableStep>& type);

    void StartStep(std::function<void()> finishAction) override;
    bool HasSomethingToShow() const override;

private:
    void ShowNextConfig();

    std::vector<StartFlowBuyableStepConfig> m_buyableConfigs;
    size_t m_currentConfigIndex = 0;
    std::function<void()> m_finishAction;
};

} // namespace Velmor
