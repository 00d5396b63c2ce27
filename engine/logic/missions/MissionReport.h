#pragma once

#include "engine/logic/missions/MissionLogic.h"

namespace Velmor {

struct ResourceAmount;

/// One action's progress on missions. Each report takes effect at once; the missions that they complete are gathered,
/// each once, and claimed together at the end:
///
///     MissionReport(missions).Spent(cost).Add(1, MissionType::MergeOpenChest, chest->Id).Claim(parameters);
class MissionReport {
public:
    explicit MissionReport(MissionContainer& container) : m_container(container) {}

    MissionReport& Add(int value, MissionType type, int targetSpecifier = 0);
    MissionReport& Set(int value, MissionType type, int targetSpecifier = 0);
    MissionReport& Complete(MissionType type, int targetSpecifier = 0);
    /// Takes over the missions that another rule reported as completed.
    MissionReport& Include(const MissionIds& completed);

    // These two only report.
    MissionReport& Earned(const ResourceAmount& amount);
    MissionReport& Spent(const ResourceAmount& amount);
    /// Adds what fits to the inventory, and reports the whole amount as earned.
    MissionReport& Earn(Inventory& inventory, const ResourceAmount& amount);
    MissionReport& Earn(Inventory& inventory, const std::vector<ResourceAmount>& amounts);
    /// Takes the amount from the inventory, and reports it as spent.
    MissionReport& Spend(Inventory& inventory, const ResourceAmount& amount);
    MissionReport& Spend(Inventory& inventory, const std::vector<ResourceAmount>& amounts);

    /// For a rule that leaves the claim to its caller.
    MissionIds Completed() const { return m_completed; }

    /// Claims the gathered missions, but for those that a claim in between has consumed or a later report has set back.
    /// With none, it still unlocks what is due. The report is empty afterwards.
    std::vector<Ptr<const MissionReward>> Claim(const ClaimMissionRewardParameters& parameters);

private:
    MissionContainer& m_container;
    MissionIds m_completed;
};

} // namespace Velmor
