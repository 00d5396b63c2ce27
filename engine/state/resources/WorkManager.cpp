/*
 * Works out free workers and available energy from stored times and the clock, without a periodic
 * tick. Busy workers and worker buffs share one list, whose counters skip expired entries until
 * ExpireWorkerInfos moves them to the list of changed entries. Energy is kept as an amount and the
 * instant it was computed: reading adds the growth since then, and using, adding or filling first
 * stores that growth through CalculateEnergy. Limits and rates combine the design data, the city's
 * upgrades, the running buffs and the daily bonus.
 */
#include "engine/state/resources/WorkManager.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/board/features/WorkManagerData.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/FreeEnergyScratchState.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/liveops/DailyLiveOpsState.h"

namespace Velmor {
namespace {

// Filters by the clock at the time of the call and leaves the source list as it is, so const
// readers can use it.
template <class Entry>
std::vector<Ref<Entry>> Unexpired(const std::vector<Ref<Entry>>& entries) {
    return Where(entries, [](const Ref<Entry>& entry) { return !entry->Expired(); });
}

template <class Entry>
void MoveExpired(std::vector<Ref<Entry>>& entries, std::vector<Ref<Entry>>& expired) {
    // Where builds a separate list, so removing from the original inside the loop does not disturb
    // the iteration.
    for (const Ref<Entry>& entry : Where(entries, &Entry::Expired)) {
        expired.push_back(entry);
        RemoveFirst(entries, entry);
    }
}

int BonusWorkersOf(const std::vector<Ref<WorkerBuff>>& buffs) {
    return ToInt(Sum(buffs, [](const Ref<WorkerBuff>& buff) -> int64_t { return buff->bonusWorkers; }));
}

/// Walks the workers of one kind that have not run out. The worker counter asks every frame, so this makes no list.
template <class Entry, class Visit>
void ForEachUnexpired(const std::vector<Ref<WorkerInfo>>& workerInfos, Visit visit) {
    for (const Ref<WorkerInfo>& info : workerInfos) {
        if (const auto entry = As<Entry>(info.Get()); entry && !entry->Expired()) {
            visit(*entry);
        }
    }
}

/// A bonus is a share of the design's rate, without what the city adds.
float ProducedByBonus(TimeSpan elapsed, float bonus) {
    // With a base rate of 2 per minute, a bonus of 0.5 over 10 minutes gives 10 * 0.5 * 2 = 10
    // energy.
    return static_cast<float>(elapsed.TotalMinutes() * bonus * WorkManagerData::instance->BaseEnergyPerMinute);
}

} // namespace

// The alliance, the daily state and the two lists of changed entries are not described here. The
// first two come in through their Map methods.
void WorkManager::Describe(Type<WorkManager>& type) {
    type.Field("workerInfos", &WorkManager::workerInfos)
        .Field("energy", &WorkManager::energy)
        .Field("lastEnergyCalculation", &WorkManager::lastEnergyCalculation)
        .Field("energyBuffs", &WorkManager::energyBuffs)
        .Field("freeEnergyScratchStates", &WorkManager::freeEnergyScratchStates);
}

void WorkManager::MapWorkerGridItem(const OrderedMap<Ptr<const GridTile>, Ref<GridItem>>& gridTileItems) {
    for (const Ref<ActiveWorker>& worker : ActiveWorkers()) {
        worker->MapWorkerGridItem(gridTileItems);
    }
}

int WorkManager::CurrentMaxWorkers() const {
    // The first term is widened to 64 bits, so the whole sum is too. A base of 2, 1 from the city,
    // 1 from a buff and none from the day give 4.
    return ToInt(int64_t{WorkManagerData::instance->BaseMaxWorkers} + GetCurrentInvestmentWorkers() +
                 GetCurrentBonusWorkers() + GetCurrentDailyLiveOpsWorkers());
}

int WorkManager::GetCurrentInvestmentWorkers() const {
    return alliance->CurrentUpgrade(InvestmentBuildingType::WorkerBarracks).ExtraWorkers;
}

int WorkManager::GetCurrentBonusWorkers() const {
    int64_t bonus = 0;
    ForEachUnexpired<WorkerBuff>(workerInfos, [&](const WorkerBuff& buff) { bonus += buff.bonusWorkers; });
    return ToInt(bonus);
}

int WorkManager::GetCurrentDailyLiveOpsWorkers() const {
    return ToInt(dailyLiveOpsState->ActiveAmount(BuffType::ExtraWorkers));
}

bool WorkManager::HasBonusWorkers() const {
    // The base and the city's workers stand on both sides, so this tells whether buffs and the
    // daily bonus together add something other than zero.
    return CurrentMaxWorkers() != WorkManagerData::instance->BaseMaxWorkers + GetCurrentInvestmentWorkers();
}

int WorkManager::GetCurrentActiveWorkers() const {
    int active = 0;
    ForEachUnexpired<ActiveWorker>(workerInfos, [&](const ActiveWorker&) { ++active; });
    return active;
}

// Counts finished workers that are still listed. ExpireWorkerInfos takes them out, so the number
// depends on when that last ran.
int WorkManager::GetCurrentExpiredActiveWorkers() const {
    return CountIf(ActiveWorkers(), &WorkerInfo::Expired);
}

int WorkManager::GetCurrentExpiredBonusWorkers() const {
    return BonusWorkersOf(Where(WorkerBuffs(), &WorkerInfo::Expired));
}

int WorkManager::IdleWorkers() const {
    // When a buff ends while its workers are busy, more can be active than the maximum allows.
    // With 3 allowed and 4 active the result is 0, not -1.
    return std::max(SaturatingAdd(CurrentMaxWorkers(), -GetCurrentActiveWorkers()), 0);
}

bool WorkManager::HasExpiredBonusWorkersAsActiveWorkers() const {
    return GetCurrentActiveWorkers() > CurrentMaxWorkers();
}

float WorkManager::CurrentWorkerSpeed() const {
    // Each source adds to the speed and none multiplies it: a base of 1, a buff of 0.5 and a city
    // bonus of 0.25 give 1.75.
    return WorkManagerData::instance->BaseWorkerSpeed + GetCurrentBonusWorkerSpeed() +
           GetCurrentInvestmentWorkerSpeed() + GetCurrentDailyLiveOpsWorkerSpeed();
}

float WorkManager::GetCurrentBonusWorkerSpeed() const {
    return Sum(Unexpired(WorkerBuffs()), &WorkerBuff::bonusWorkerSpeed);
}

float WorkManager::GetCurrentInvestmentWorkerSpeed() const {
    return alliance->CurrentUpgrade(InvestmentBuildingType::WorkerBarracks).WorkerSpeed;
}

float WorkManager::GetCurrentDailyLiveOpsWorkerSpeed() const {
    return dailyLiveOpsState->ActiveAmount(BuffType::WorkerSpeed);
}

std::vector<Ref<WorkerBuff>> WorkManager::WorkerBuffs() const {
    return OfType<WorkerBuff>(workerInfos);
}

std::vector<Ref<ActiveWorker>> WorkManager::ActiveWorkers() const {
    return OfType<ActiveWorker>(workerInfos);
}

bool WorkManager::HasWorkerAssigned(Ptr<const GridItem> workerGridItem) {
    // WorkerOn also finds expired workers, so without this step an item whose work has just ended
    // would still count as assigned.
    ExpireWorkerInfos();
    return WorkerOn(workerGridItem) != nullptr;
}

Ref<ActiveWorker> WorkManager::UseWorker(Ref<GridItem> workedGridItem, DateTime completionTime,
                                         MissionContainer& missionContainer,
                                         const ClaimMissionRewardParameters& claimParameters) {
    const Ref<ActiveWorker> worker = MakeRef<ActiveWorker>();
    worker->infoExpiration = completionTime;
    worker->workedGridItem = workedGridItem;
    // The Id is described and the pointer is not. MapWorkerGridItem uses the Id to find the item
    // again.
    worker->workedGridItemId = workedGridItem->Id;
    Assign(worker, workedGridItem->ComponentDataId(), missionContainer, claimParameters);
    // Raised after Assign, so the worker has been listed and the missions updated when listeners
    // run.
    GridItem::InvokeOnWorkerStarted(workedGridItem);
    return worker;
}

Ref<ActiveWorker> WorkManager::UseWorker(InvestmentBuildingType buildingType, DateTime completionTime,
                                         MissionContainer& missionContainer,
                                         const ClaimMissionRewardParameters& claimParameters) {
    const Ref<ActiveWorker> worker = MakeRef<ActiveWorker>();
    worker->infoExpiration = completionTime;
    worker->workedBuildingType = buildingType;
    // Building work reports the number of the building type as its mission target, where board
    // work reports the item's component data Id.
    Assign(worker, static_cast<int>(buildingType), missionContainer, claimParameters);
    return worker;
}

void WorkManager::UpdateWorkerGridItem(Ptr<const GridItem> workedGridItem, DateTime newExpireDate) {
    // Looked up before the expiry step, because a worker whose new time has already passed leaves
    // the list there and could no longer be found.
    const Ref<ActiveWorker> worker = WorkerOn(workedGridItem);
    if (worker) {
        worker->infoExpiration = newExpireDate;
    }
    ExpireWorkerInfos();
    // If the new time has passed, ExpireWorkerInfos has already put the worker in this list, and
    // the test avoids a second entry. A worker that is still running is added here.
    if (worker && !Contains(serverChangedWorkerInfos, worker)) {
        serverChangedWorkerInfos.push_back(worker);
    }
}

void WorkManager::ReturnWorkerGridItem(Ptr<const GridItem> workedGridItem) {
    ReturnIfAny(WorkerOn(workedGridItem));
}

void WorkManager::ReturnWorkerProduction(InvestmentBuildingType buildingType) {
    ReturnIfAny(FirstOrDefault(ActiveWorkers(), [buildingType](const Ref<ActiveWorker>& worker) {
        return worker->workedBuildingType == buildingType;
    }));
}

void WorkManager::ReturnWorker(Ref<ActiveWorker> returnedWorker) {
    // The earliest possible time makes the worker expired at once, so an early return takes the
    // same route out of the list as work that ends by itself.
    returnedWorker->infoExpiration = TimeWrapper::MinValue;
    ExpireWorkerInfos();
    WorkerChangedEvent.Raise();
}

void WorkManager::AddWorkerBuff(Ref<WorkerBuff> buff) {
    workerInfos.push_back(buff);
    // Runs after the insertion, so a buff that arrives already expired goes straight to the
    // changed entries.
    ExpireWorkerInfos();
    WorkerChangedEvent.Raise();
}

void WorkManager::ExpireWorkerInfos() {
    MoveExpired(workerInfos, serverChangedWorkerInfos);
    WorkerChangedEvent.Raise();
}

Ref<ActiveWorker> WorkManager::WorkerOn(Ptr<const GridItem> item) const {
    // Workers on city buildings have no grid item. Without the test of the item, a null argument
    // would match one of them.
    return FirstOrDefault(ActiveWorkers(),
                          [item](const Ref<ActiveWorker>& worker) { return item && worker->workedGridItem == item; });
}

void WorkManager::Assign(const Ref<ActiveWorker>& worker, int missionTarget, MissionContainer& missionContainer,
                         const ClaimMissionRewardParameters& claimParameters) {
    // The worker joins the list before the expiry step, so a completion time in the past moves it
    // out again at once. The mission is still counted.
    workerInfos.push_back(worker);
    ExpireWorkerInfos();
    MissionReport(missionContainer).Add(1, MissionType::MergeAssignWorkers, missionTarget).Claim(claimParameters);
    WorkerChangedEvent.Raise();
}

void WorkManager::ReturnIfAny(Ref<ActiveWorker> worker) {
    if (worker) {
        ReturnWorker(std::move(worker));
    } else {
        // Even with nobody to return, the expired entries are moved and the event is raised.
        ExpireWorkerInfos();
    }
}

float WorkManager::CurrentEnergy() const {
    if (HasInifniteEnergy()) {
        // One above the cap, so HasBonusEnergy is true while infinite energy runs.
        return CurrentMaxEnergy() + 1;
    }
    // With a cap of 60, a store of 40 and 30 produced read as 60. A store of 80 reads as 80,
    // because the upper bound is then the store itself and growth adds nothing.
    return std::min(energy + GetCurrentEnergyProduced(), std::max(energy, CurrentMaxEnergy()));
}

float WorkManager::CurrentMaxEnergy() const {
    return static_cast<float>(WorkManagerData::instance->BaseMaxEnergy) + GetCurrentExtraInvestmentEnergy();
}

float WorkManager::GetCurrentExtraInvestmentEnergy() const {
    return static_cast<float>(alliance->CurrentUpgrade(InvestmentBuildingType::PowerPlant).ExtraEnergy);
}

bool WorkManager::HasBonusEnergy() const {
    return CurrentEnergy() > CurrentMaxEnergy();
}

bool WorkManager::HasInifniteEnergy() const {
    return Any(energyBuffs,
               [](const Ref<EnergyBuff>& buff) { return Is<InfiniteEnergyBuff>(buff) && !buff->Expired(); });
}

float WorkManager::CurrentBaseEnergyPerMinute() const {
    // The city's value is a fraction of the base rate: a base of 2 with 0.25 from the city gives
    // 2.5 per minute.
    return WorkManagerData::instance->BaseEnergyPerMinute * (1 + GetCurrentEnergyProductionInvestmentSpeed());
}

float WorkManager::CurrentEnergyPerMinute() const {
    // With a base rate of 1, no city bonus, and 0.5 each from buffs and the day, this returns
    // 2.25, while the energy grows by 2 per minute.
    return CurrentBaseEnergyPerMinute() * GetCurrentEnergyProductionSpeedBuff() *
           GetCurrentDailyLiveOpsEnergyProductionSpeed();
}

float WorkManager::GetCurrentEnergyProductionInvestmentSpeed() const {
    return alliance->CurrentUpgrade(InvestmentBuildingType::PowerPlant).ExtraEnergyPerMinute;
}

float WorkManager::GetCurrentEnergyProductionSpeedBuff() const {
    return 1 + Sum(Unexpired(energyBuffs), &EnergyBuff::BonusEnergyProductionSpeed);
}

float WorkManager::GetCurrentDailyLiveOpsEnergyProductionSpeed() const {
    return 1 + dailyLiveOpsState->ActiveAmount(BuffType::ExtraEnergyPerMinute);
}

float WorkManager::GetCurrentEnergyProduced() const {
    // One instant is passed to the three parts, so they measure up to the same end.
    const DateTime now = TimeWrapper::UtcNow();
    const auto base = static_cast<float>(SinceLastCalculation(now).TotalMinutes() * CurrentBaseEnergyPerMinute());
    return base + GetCurrentEnergyProducedByBuffs(now) + GetCurrentEnergyProducedByDailyLiveBuffs(now);
}

float WorkManager::GetCurrentEnergyProducedByBuffs(DateTime timeNow) const {
    // Expired buffs are kept in the sum on purpose: one that ended since the last calculation
    // still has to pay for the minutes before its end.
    return Sum(energyBuffs, [&](const Ref<EnergyBuff>& buff) {
        return ProducedByBonus(GetBuffTimeElapsedLatestCalculation(*buff, timeNow), buff->BonusEnergyProductionSpeed());
    });
}

float WorkManager::GetCurrentEnergyProducedByDailyLiveBuffs(DateTime timeNow) const {
    return Sum(dailyLiveOpsState->dailyBuffStates, [&](const Ref<DailyBuffState>& buff) {
        const Ptr<const DailyBuffData> data = buff->DailyBuffData();
        // A buff without data or whose start is not yet past produces nothing.
        if (!data || buff->activationTime >= TimeWrapper::UtcNow()) {
            return 0.0F;
        }
        return ProducedByBonus(GetBuffTimeElapsedLatestCalculation(*buff, timeNow),
                               data->buffTypeData.ExtraEnergyPerMinute);
    });
}

TimeSpan WorkManager::GetBuffTimeElapsedLatestCalculation(const EnergyBuff& buff, DateTime timeNow) const {
    // A buff that ended 4 minutes after the last calculation counts 4 minutes, even if 10 have
    // passed.
    return SinceLastCalculation(std::min(timeNow, buff.buffExpiration));
}

TimeSpan WorkManager::GetBuffTimeElapsedLatestCalculation(const DailyBuffState& buff, DateTime timeNow) const {
    return SinceLastCalculation(std::min(timeNow, buff.EndTime()));
}

TimeSpan WorkManager::SinceLastCalculation(DateTime until) const {
    // An end before the last calculation, as with a buff that expired earlier, gives zero. A
    // negative span would take energy away.
    return std::max(until - lastEnergyCalculation, TimeSpan::Zero());
}

void WorkManager::CalculateEnergy() {
    // Infinite energy reads as just above the cap, which must not replace a larger store.
    energy = HasInifniteEnergy() ? std::max(energy, CurrentEnergy()) : CurrentEnergy();
    // Moved forward only after the energy is read, since the growth is measured from the old time.
    // The buffs are expired last for a similar reason: those that have just ended must first add
    // their share.
    lastEnergyCalculation = TimeWrapper::UtcNow();
    ExpireEnergyBuffs();
}

void WorkManager::UseEnergy(float amountUsed) {
    CalculateEnergy();
    // Tested after the calculation, which has already removed expired buffs. While infinite energy
    // runs, nothing is deducted.
    if (!HasInifniteEnergy()) {
        energy -= amountUsed;
    }
    EnergyChangedEvent.Raise();
}

void WorkManager::AddEnergy(float amountAdded) {
    CalculateEnergy();
    energy += amountAdded;
    EnergyChangedEvent.Raise();
}

void WorkManager::SetMaxEnergy() {
    CalculateEnergy();
    // The cap is read at the time of the call, so it includes the city's current extra energy.
    energy = std::max(energy, CurrentMaxEnergy());
    EnergyChangedEvent.Raise();
}

void WorkManager::ExpireEnergyBuffs() {
    MoveExpired(energyBuffs, serverChangedEnergyBuffs);
    EnergyChangedEvent.Raise();
}

void WorkManager::AddEnergyBuff(Ref<EnergyBuff> buff) {
    ExpireEnergyBuffs();
    energyBuffs.push_back(std::move(buff));
}

} // namespace Velmor
