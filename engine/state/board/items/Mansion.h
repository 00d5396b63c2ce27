#pragma once

#include "engine/data/board/items/BuildingData.h"
#include "engine/state/board/items/Harvestable.h"
#include "engine/state/board/items/IBuildable.h"

namespace Velmor {

/// What giving an item to a mansion did to the board.
struct MansionChanges {
    GridItemList spawnedGridItems;
    GridItemList removedGridItems;
    /// Those whose queue lost entries.
    GridItemList changedGridItems;
};

/// The end of a house chain. Once built it is harvested a few times in each refresh window, and levels up on the pieces
/// of its chain. At its last level the pieces that are left on the board turn into gold.
class Mansion final : public Harvestable, public IBuildable {
public:
    static void Describe(Type<Mansion>& type);

    Ptr<const Velmor::MansionData> MansionData() const { return Cast<Velmor::MansionData>(componentData); }
    /// The first foundation design of its chain, or none.
    Ptr<const FoundationData> ConnectedFoundationData() const;
    using Harvestable::Item;
    Mansion& Item() override { return *this; }
    float BaseDataBuildCompleteMinutes() const override { return MansionData()->buildCompletionTimeMinutes; }

    int MaxLevels() const;
    float XpNeededToLevelup() const;
    Ptr<const DynamicSpawnList> CurrentSpawnList() const;
    float RefreshTimeHours() const;
    int MaxHarvestSteps() const;

    bool IsRefreshing() const { return currentRefreshStepTime > TimeWrapper::UtcNow(); }
    int CurrentHarvestStep() const { return IsRefreshing() ? harvestStep : 1; }
    /// Starts counting harvests anew, unless a window is running. It lasts `RefreshTimeHours` if no end is given.
    void OpenRefreshWindow(std::optional<DateTime> end = std::nullopt);
    bool CanRefreshFreeTime() const;

    /// Throws while the window's harvests are used up.
    Velmor::HarvestData HarvestData() const override;
    std::vector<SpawnGroup> ActiveSpawnGroups(const MissionContainer& missions) const override;
    void NextHarvestStep() override { ++harvestStep; }
    bool CanStartHarvest() const override;
    bool CanCompleteHarvest(DateTime timeNow) const override;
    bool ChargesDepleted() const override { return false; }
    bool LastCharge() const override { return false; }
    Ptr<const GridItemData> OnDepleteSpawn() const override { return nullptr; }

    bool CanBeDisplacedByOtherTiles() const override { return false; }
    bool CanBeUsedByInstantWorker(const WorkManager& workManager, DateTime timeNow) const override;
    bool CanUseDragged(Ptr<const GridItem> other) const override;

    /// Gives the items that left the board.
    GridItemList GivePointsToMansion_ClientPredict(Ref<GridItem> otherItem, GridTileItems& gridTileItems);
    MansionChanges CleanupGivePointsToMansion_ClientSync(GridTileItems& gridTileItems,
                                                         const GridItemList& spawnedGridItems,
                                                         MissionContainer& missionContainer,
                                                         const ClaimMissionRewardParameters& claimParameters);
    MansionChanges GivePointsToMansionServer(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                             MissionContainer& missionContainer,
                                             const ClaimMissionRewardParameters& claimParameters);
    MansionChanges CleanupMansionMaxLevelClient(const GridItemList& spawnedGridItems, GridTileItems& gridTileItems,
                                                MissionContainer& missionContainer,
                                                const ClaimMissionRewardParameters& claimParameters);
    MansionChanges CleanupMansionMaxLevelServer(GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                                const ClaimMissionRewardParameters& claimParameters);

    DateTime CompleteTime() const override;
    bool CanFreeSpeedup() const override;
    void SpeedUp(Ptr<const GemSpeedUpBuyable> buyable, WorkManager& workManager) override;
    void SpeedUp(Ptr<const AdReward> adReward, WorkManager& workManager) override;

    int currentLevel = 1;
    int currentPoints = 0;
    int harvestStep = 1;
    /// The end of the running refresh window.
    DateTime currentRefreshStepTime = TimeWrapper::MinValue;

private:
    size_t LevelIndex() const { return static_cast<size_t>(currentLevel) - 1; }
    bool IsPieceOfChain(Ptr<const GridItemData> design) const;
    GridItemList TakePiecesOff(GridTileItems& gridTileItems) const;
    GridItemList FinishChain(const GridTileItems& gridTileItems, MissionContainer& missionContainer,
                             const ClaimMissionRewardParameters& claimParameters) const;
};

} // namespace Velmor
