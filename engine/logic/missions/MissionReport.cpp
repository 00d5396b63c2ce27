/*
 * Turns one action's events into mission updates and remembers which missions they completed. Each
 * reporting method ends in Include, which merges the ids that MissionLogic returns into one list.
 * Claim hands that list to MissionLogic::ClaimMissionRewards, so it belongs after the last report
 * of the action.
 */
#include "engine/logic/missions/MissionReport.h"

#include "core/Lists.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor {

MissionReport& MissionReport::Add(int value, MissionType type, int targetSpecifier) {
    return Include(MissionLogic::UpdateAddMissions(m_container, value, type, targetSpecifier));
}

MissionReport& MissionReport::Set(int value, MissionType type, int targetSpecifier) {
    return Include(MissionLogic::UpdateSetMissions(m_container, value, type, targetSpecifier));
}

MissionReport& MissionReport::Complete(MissionType type, int targetSpecifier) {
    return Include(MissionLogic::CompleteMissions(m_container, type, targetSpecifier));
}

// Keeps the order of first arrival: 7, 9, 7 is stored as 7, 9. A repeated id would make the claim
// consume the same mission twice.
MissionReport& MissionReport::Include(const MissionIds& completed) {
    for (const int id : completed) {
        if (!Contains(m_completed, id)) {
            m_completed.push_back(id);
        }
    }
    return *this;
}

MissionReport& MissionReport::Earned(const ResourceAmount& amount) {
    return Add(amount.amount, MissionType::EarnResource, amount.resource->Id);
}

MissionReport& MissionReport::Spent(const ResourceAmount& amount) {
    return Add(amount.amount, MissionType::SpendResource, amount.resource->Id);
}

MissionReport& MissionReport::Earn(Inventory& inventory, const ResourceAmount& amount) {
    inventory.AddResource(amount);
    return Earned(amount);
}

MissionReport& MissionReport::Earn(Inventory& inventory, const std::vector<ResourceAmount>& amounts) {
    for (const ResourceAmount& amount : amounts) {
        Earn(inventory, amount);
    }
    return *this;
}

MissionReport& MissionReport::Spend(Inventory& inventory, const ResourceAmount& amount) {
    inventory.RemoveResource(amount);
    return Spent(amount);
}

MissionReport& MissionReport::Spend(Inventory& inventory, const std::vector<ResourceAmount>& amounts) {
    for (const ResourceAmount& amount : amounts) {
        Spend(inventory, amount);
    }
    return *this;
}

std::vector<Ptr<const MissionReward>> MissionReport::Claim(const ClaimMissionRewardParameters& parameters) {
    // The list is emptied before the claim starts, so no id is handed over twice. Unfinished
    // missions have to be filtered out because ConsumeMission throws for them, and ContainsKey is
    // asked first so that the lookup only sees active ids.
    const MissionIds due = Where(std::exchange(m_completed, {}), [&](int id) {
        return m_container.ContainsKey(id) && m_container[id]->MissionComplete();
    });
    return MissionLogic::ClaimMissionRewards(m_container, due, parameters);
}

} // namespace Velmor
