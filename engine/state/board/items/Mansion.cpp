/*
 * Runs a mansion through its life: it is built, harvested in steps within a refresh window, and
 * fed house pieces for points until its last level. Spawn lists, refresh times, XP needs and
 * harvest steps are looked up in the design through LevelIndex. Reaching the last level takes the
 * chain's remaining pieces off the board, puts gold in their place, completes the mission and
 * strikes queued pieces. The server chooses that gold; the client predicts the points, then
 * applies the server's list.
 */
#include "engine/state/board/items/Mansion.h"

#include "core/Type.h"
#include "engine/base/Sequences.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/logic/board/MansionLogic.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/logic/missions/MissionReport.h"

namespace Velmor {
namespace {

// Compared with the buyable's Name in SpeedUp, so a buyable under neither name does nothing once
// the mansion is built.
constexpr std::string_view HarvestSpeedUpName = "speed_up_gem_buyable";
constexpr std::string_view RefreshSpeedUpName = "speed_up_mansion_buyable";

/// The gold of that rank, or else the highest.
Ptr<const GridItemData> GoldFor(int rank) {
    GridItemDataList gold = GridItemData::GetGridItemsOfMergeType(GridItemData::GoldMergeType);
    if (gold.empty()) {
        throw InvalidOperationException(Format(
            "Tried to replace {0} with a gridItem with mergeType {1} and rank {2} but no such gridItem was found",
            "HouseComponent", GridItemData::GoldMergeType, rank));
    }
    SortBy(gold, &GridItemData::rank);
    const auto sameRank = FirstOrDefault(gold, [&](const auto& item) { return item->rank == rank; });
    // With ranks 1, 2 and 3, a piece of rank 2 gives gold 2 and one of rank 5 gives gold 3.
    return sameRank ? sameRank : gold.back();
}

} // namespace

void Mansion::Describe(Type<Mansion>& type) {
    type.Base<Harvestable>()
        .Namespace(StateNamespace)
        .Field("currentLevel", &Mansion::currentLevel)
        .Field("currentPoints", &Mansion::currentPoints)
        .Field("harvestStep", &Mansion::harvestStep)
        .Field("currentRefreshStepTime", &Mansion::currentRefreshStepTime)
        .Field("hasStartedBuild", &Mansion::hasStartedBuild)
        .Field("hasSentBuildComplete", &Mansion::hasSentBuildComplete)
        .Field("buildCompletionTime", &Mansion::buildCompletionTime)
        .AfterRead(&Mansion::CheckDesignIs<Velmor::MansionData>);
}

Ptr<const FoundationData> Mansion::ConnectedFoundationData() const {
    // Mansion and foundation are linked only by their shared merge type; the result is null when
    // no foundation has it.
    const auto foundations = OfType<FoundationData>(GridItemData::GetGridItemsOfMergeType(MergeType()));
    return foundations.empty() ? nullptr : foundations.front();
}

int Mansion::MaxLevels() const {
    // The number of spawn lists sets the number of levels. The other per-level lists need an entry
    // for every level that is looked up, as at() throws past the end.
    return CountOf(MansionData()->dynamicSpawnLists);
}

float Mansion::XpNeededToLevelup() const {
    return static_cast<float>(MansionData()->xpNeededToLevelups.at(LevelIndex()));
}

Ptr<const DynamicSpawnList> Mansion::CurrentSpawnList() const {
    return MansionData()->dynamicSpawnLists.at(LevelIndex());
}

float Mansion::RefreshTimeHours() const {
    return MansionData()->refreshTimes.at(LevelIndex());
}

int Mansion::MaxHarvestSteps() const {
    return CountOf(MansionData()->stepHarvestDatas.at(LevelIndex()).harvestDataSteps);
}

void Mansion::OpenRefreshWindow(std::optional<DateTime> end) {
    // A window already open keeps its end and its step, so PayForHarvest can call this for each
    // harvest.
    if (!IsRefreshing()) {
        harvestStep = 1;
        currentRefreshStepTime = end ? *end : TimeWrapper::UtcNow().AddHours(RefreshTimeHours());
    }
}

bool Mansion::CanRefreshFreeTime() const {
    return IsRefreshing() && TimerLogic::IsFreeTime(currentRefreshStepTime);
}

HarvestData Mansion::HarvestData() const {
    // Steps count from 1 and the list from 0, so step 1 reads entry 0.
    return MansionData()->stepHarvestDatas.at(LevelIndex())[SaturatingAdd(CurrentHarvestStep(), -1)];
}

std::vector<SpawnGroup> Mansion::ActiveSpawnGroups(const MissionContainer& missions) const {
    return CurrentSpawnList()->GetActiveSpawnGroups(missions, CurrentHarvestStep());
}

bool Mansion::CanStartHarvest() const {
    // With 3 steps, step 3 can still start and step 4 cannot.
    return CurrentHarvestStep() <= MaxHarvestSteps() && Built() && !IsHarvesting();
}

bool Mansion::CanCompleteHarvest(DateTime timeNow) const {
    return Harvestable::CanCompleteHarvest(timeNow) && Built();
}

bool Mansion::CanBeUsedByInstantWorker(const WorkManager& workManager, DateTime timeNow) const {
    if (!Built()) {
        return true;
    }
    // When all steps are used and nothing is running, both sides fail and the worker is refused.
    return CanStartHarvest() ? HasEnoughEnergy(workManager) : IsHarvesting() && !CanCompleteHarvest(timeNow);
}

bool Mansion::CanUseDragged(Ptr<const GridItem> other) const {
    const Ptr<const IBuildable> building = As<IBuildable>(other);
    // A shared merge type is not enough: the piece must give XP, and a house must be finished
    // first. A HouseComponent is no building and skips that last test.
    return Built() && currentLevel < MaxLevels() && IsPieceOfChain(other->componentData) && Is<IXpGivingItem>(other) &&
           (!building || building->Built());
}

GridItemList Mansion::GivePointsToMansion_ClientPredict(Ref<GridItem> otherItem, GridTileItems& gridTileItems) {
    // Read before currentLevel changes, so that the points taken off below are those of the level
    // just finished.
    const int needed = MansionData()->xpNeededToLevelups.at(LevelIndex());
    currentPoints = SaturatingAdd(currentPoints, Cast<IXpGivingItem>(otherItem)->XpValue());
    otherItem->TakeOff(gridTileItems);

    // One item gives at most one level: with 8 points, 10 needed and an item worth 15, the level
    // rises once and 13 points carry over.
    if (currentPoints >= needed) {
        ++currentLevel;
        currentPoints -= needed;
        // The new level starts at its first step, with the old window's end pulled to the present.
        harvestStep = 1;
        currentRefreshStepTime = TimeWrapper::UtcNow();
    }
    return {otherItem};
}

MansionChanges Mansion::CleanupGivePointsToMansion_ClientSync(GridTileItems& gridTileItems,
                                                              const GridItemList& spawnedGridItems,
                                                              MissionContainer& missionContainer,
                                                              const ClaimMissionRewardParameters& claimParameters) {
    if (currentLevel < MaxLevels()) {
        // Below the last level the prediction has already done everything, so the spawned items
        // are not read.
        return {};
    }
    return CleanupMansionMaxLevelClient(spawnedGridItems, gridTileItems, missionContainer, claimParameters);
}

MansionChanges Mansion::GivePointsToMansionServer(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                                  MissionContainer& missionContainer,
                                                  const ClaimMissionRewardParameters& claimParameters) {
    GridItemList removed = GivePointsToMansion_ClientPredict(otherItem, gridTileItems);
    MansionChanges changes;
    if (currentLevel >= MaxLevels()) {
        changes = CleanupMansionMaxLevelServer(gridTileItems, missionContainer, claimParameters);
    }
    // The given item comes first. It has left the board by now, so TakePiecesOff does not list it
    // again.
    Append(removed, changes.removedGridItems);
    changes.removedGridItems = std::move(removed);
    return changes;
}

MansionChanges Mansion::CleanupMansionMaxLevelClient(const GridItemList& spawnedGridItems, GridTileItems& gridTileItems,
                                                     MissionContainer& missionContainer,
                                                     const ClaimMissionRewardParameters& claimParameters) {
    MansionChanges changes;
    changes.spawnedGridItems = spawnedGridItems;
    changes.removedGridItems = TakePiecesOff(gridTileItems);
    InitializeExisting(spawnedGridItems, gridTileItems, nullptr, missionContainer, claimParameters, nullptr);
    changes.changedGridItems = FinishChain(gridTileItems, missionContainer, claimParameters);
    return changes;
}

MansionChanges Mansion::CleanupMansionMaxLevelServer(GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                                     const ClaimMissionRewardParameters& claimParameters) {
    MansionChanges changes;
    // All pieces leave before gold is spawned, as the gold takes over their tiles.
    changes.removedGridItems = TakePiecesOff(gridTileItems);
    for (const Ref<GridItem>& piece : changes.removedGridItems) {
        changes.spawnedGridItems.push_back(SpawnLogic::SpawnGridItem(GoldFor(piece->Rank()), piece->gridTiles,
                                                                     gridTileItems, missionContainer, claimParameters,
                                                                     nullptr, nullptr));
    }
    changes.changedGridItems = FinishChain(gridTileItems, missionContainer, claimParameters);
    return changes;
}

DateTime Mansion::CompleteTime() const {
    // A harvest can run inside an open window; its end then takes precedence.
    if (IsRefreshing() && !IsHarvesting()) {
        return currentRefreshStepTime;
    }
    return Built() ? harvestCompleteTime : buildCompletionTime;
}

bool Mansion::CanFreeSpeedup() const {
    return CanRefreshFreeTime() || CanFinishHarvestFreeTime() || CanCompleteBuild();
}

void Mansion::SpeedUp(Ptr<const GemSpeedUpBuyable> buyable, WorkManager& workManager) {
    // An unbuilt mansion has only its build to speed up, whatever the buyable is called.
    if (!Built()) {
        MansionLogic::SpeedupBuildMansion(Keep(this), workManager);
    } else if (buyable->Name == HarvestSpeedUpName) {
        MansionLogic::SpeedupHarvestMansion(Keep(this), workManager);
    } else if (buyable->Name == RefreshSpeedUpName) {
        MansionLogic::SpeedupRefreshMansion(Keep(this));
    }
}

void Mansion::SpeedUp(Ptr<const AdReward> adReward, WorkManager& workManager) {
    if (!Built()) {
        MansionLogic::AdSpeedupBuildMansion(Keep(this), adReward, workManager);
    } else if (IsHarvesting()) {
        // Tested before the refresh, since both can run at once and CompleteTime gives the
        // harvest's end then too.
        MansionLogic::AdSpeedupHarvestMansion(Keep(this), adReward, workManager);
    } else if (IsRefreshing()) {
        MansionLogic::AdSpeedupRefreshMansion(Keep(this), adReward);
    }
}

bool Mansion::IsPieceOfChain(Ptr<const GridItemData> design) const {
    return design && design->mergeType == MergeType() && Is<IDynamicHouseSpawnable>(design);
}

GridItemList Mansion::TakePiecesOff(GridTileItems& gridTileItems) const {
    // Collected into a list of its own first, so the board is not changed while it is being
    // searched.
    const GridItemList pieces =
        Where(ItemsOn(gridTileItems), [this](const auto& item) { return IsPieceOfChain(item->componentData); });
    for (const Ref<GridItem>& piece : pieces) {
        piece->TakeOff(gridTileItems);
    }
    return pieces;
}

/// Completes the mansion's mission and strikes the chain's pieces from every queue. Gives the items whose queue
/// changed.
GridItemList Mansion::FinishChain(const GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                  const ClaimMissionRewardParameters& claimParameters) const {
    MissionReport(missionContainer)
        .Complete(MissionType::MergeMansionMaxLevel, ComponentDataId())
        .Claim(claimParameters);

    GridItemList changed;
    const auto isPiece = [this](Ptr<const GridItemData> design) { return IsPieceOfChain(design); };
    for (const Ref<GridItem>& item : ItemsOn(gridTileItems)) {
        // A queue of piece, gold, piece keeps only the gold and its item is reported; items with
        // no queue or no match are left out.
        if (item->unspawnedItems && std::erase_if(*item->unspawnedItems, isPiece) > 0) {
            changed.push_back(item);
        }
    }
    return changed;
}

} // namespace Velmor
