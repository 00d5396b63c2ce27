#pragma once

#include <vector>

#include "engine/base/StateEvent.h"
#include "engine/base/TimeWrapper.h"
#include "engine/state/resources/EnergyBuff.h"
#include "engine/state/resources/WorkerInfo.h"

namespace Velmor {

class Alliance;
class DailyBuffState;
class DailyLiveOpsState;
class FreeEnergyScratchState;
class MissionContainer;
struct ClaimMissionRewardParameters;

/// The two things that the board runs on: energy, which grows back over time up to a cap, and a limited number of
/// workers. Both are raised by buffs, by the city and by the day's bonus, so the alliance and the daily state must be
/// mapped before anything is asked.
class WorkManager final : public SingletonState {
public:
    using WorkerChangedHandler = StateEvent<>;
    using EnergyChangeHandler = StateEvent<>;

    // The expiry steps raise these even when nothing expired, so a change raises its event twice.
    static inline WorkerChangedHandler WorkerChangedEvent;
    static inline EnergyChangeHandler EnergyChangedEvent;

    static void Describe(Type<WorkManager>& type);

    void MapAlliance(Ref<Alliance> playerAlliance) { alliance = std::move(playerAlliance); }
    void MapDailyLiveOpsState(Ref<DailyLiveOpsState> state) { dailyLiveOpsState = std::move(state); }
    void MapWorkerGridItem(const OrderedMap<Ptr<const GridTile>, Ref<GridItem>>& gridTileItems);

    int CurrentMaxWorkers() const;
    int GetCurrentInvestmentWorkers() const;
    int GetCurrentBonusWorkers() const;
    int GetCurrentDailyLiveOpsWorkers() const;
    bool HasBonusWorkers() const;
    int GetCurrentActiveWorkers() const;
    int GetCurrentExpiredActiveWorkers() const;
    int GetCurrentExpiredBonusWorkers() const;
    int IdleWorkers() const;
    /// Whether bonus workers ran out while they were at work.
    bool HasExpiredBonusWorkersAsActiveWorkers() const;

    float CurrentWorkerSpeed() const;
    float GetCurrentBonusWorkerSpeed() const;
    float GetCurrentInvestmentWorkerSpeed() const;
    float GetCurrentDailyLiveOpsWorkerSpeed() const;

    // Both include the expired entries that are still listed.
    std::vector<Ref<WorkerBuff>> WorkerBuffs() const;
    std::vector<Ref<ActiveWorker>> ActiveWorkers() const;

    /// Removes the expired entries first.
    bool HasWorkerAssigned(Ptr<const GridItem> workerGridItem);
    // The caller has tested IdleWorkers. Both report to the missions and claim those that are complete.
    Ref<ActiveWorker> UseWorker(Ref<GridItem> workedGridItem, DateTime completionTime,
                                MissionContainer& missionContainer,
                                const ClaimMissionRewardParameters& claimParameters);
    Ref<ActiveWorker> UseWorker(InvestmentBuildingType buildingType, DateTime completionTime,
                                MissionContainer& missionContainer,
                                const ClaimMissionRewardParameters& claimParameters);
    void UpdateWorkerGridItem(Ptr<const GridItem> workedGridItem, DateTime newExpireDate);
    void ReturnWorkerGridItem(Ptr<const GridItem> workedGridItem);
    void ReturnWorkerProduction(InvestmentBuildingType buildingType);
    void ReturnWorker(Ref<ActiveWorker> returnedWorker);
    void AddWorkerBuff(Ref<WorkerBuff> buff);
    void ExpireWorkerInfos();

    /// Growth stops at the cap; energy above it stays until it is used.
    float CurrentEnergy() const;
    float CurrentMaxEnergy() const;
    float GetCurrentExtraInvestmentEnergy() const;
    bool HasBonusEnergy() const;
    bool HasInifniteEnergy() const;

    float CurrentBaseEnergyPerMinute() const;
    /// An estimate that multiplies the bonuses. The energy itself grows by their sum.
    float CurrentEnergyPerMinute() const;
    float GetCurrentEnergyProductionInvestmentSpeed() const;
    float GetCurrentEnergyProductionSpeedBuff() const;
    float GetCurrentDailyLiveOpsEnergyProductionSpeed() const;

    // What has been produced since the last calculation. A buff counts from then, not from its own start.
    float GetCurrentEnergyProduced() const;
    float GetCurrentEnergyProducedByBuffs(DateTime timeNow) const;
    float GetCurrentEnergyProducedByDailyLiveBuffs(DateTime timeNow) const;
    TimeSpan GetBuffTimeElapsedLatestCalculation(const EnergyBuff& buff, DateTime timeNow) const;
    TimeSpan GetBuffTimeElapsedLatestCalculation(const DailyBuffState& buff, DateTime timeNow) const;

    /// Stores the energy as it is now.
    void CalculateEnergy();
    /// The caller has tested that there is enough.
    void UseEnergy(float amountUsed);
    /// May go above the cap.
    void AddEnergy(float amountAdded);
    /// Fills up to the cap, and keeps what is above it.
    void SetMaxEnergy();
    void ExpireEnergyBuffs();
    void AddEnergyBuff(Ref<EnergyBuff> buff);

    std::vector<Ref<WorkerInfo>> workerInfos;
    /// The entries that were removed or given a new time.
    std::vector<Ref<WorkerInfo>> serverChangedWorkerInfos;
    Ref<Alliance> alliance;
    Ref<DailyLiveOpsState> dailyLiveOpsState;

    /// As it was at `lastEnergyCalculation`.
    float energy = 0;
    DateTime lastEnergyCalculation = TimeWrapper::MinValue;
    std::vector<Ref<EnergyBuff>> energyBuffs;
    std::vector<Ref<FreeEnergyScratchState>> freeEnergyScratchStates;
    /// The buffs that were removed because they expired.
    std::vector<Ref<EnergyBuff>> serverChangedEnergyBuffs;

private:
    Ref<ActiveWorker> WorkerOn(Ptr<const GridItem> item) const;
    void Assign(const Ref<ActiveWorker>& worker, int missionTarget, MissionContainer& missionContainer,
                const ClaimMissionRewardParameters& claimParameters);
    void ReturnIfAny(Ref<ActiveWorker> worker);
    TimeSpan SinceLastCalculation(DateTime until) const;
};

} // namespace Velmor
