/*
 * Declares an item whose stock of seconds shortens a build or a harvest. The server call changes
 * the target and this item and returns an ItemUseOutcome; the client call takes that outcome and
 * repeats the result without computing times or rolling the yield itself. Both calls branch into a
 * build or a harvest helper, and these end in SpendTime on the server and ApplySpentTime on the
 * client.
 */
#pragma once

#include "engine/data/board/items/SpecialItemData.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

class IBuildable;

/// A store of work time, spent at once on the build or the harvest that it is dropped on. It starts that work if need
/// be, steps next to it, and stays for as long as it has time left.
class InstantWorker final : public GridItem, public IDepleteable {
public:
    static void Describe(Type<InstantWorker>& type);

    Ptr<const Velmor::InstantWorkerData> InstantWorkerData() const {
        return Cast<Velmor::InstantWorkerData>(componentData);
    }
    const InstantWorker& Item() const override { return *this; }
    // SpendTime sets the store to exactly 0 when it runs out, and the client reads depletion from
    // that.
    bool ChargesDepleted() const override { return workTimeLeftSeconds <= 0; }
    // How much one use takes depends on the target, so no use is known beforehand to be the last.
    bool LastCharge() const override { return false; }
    Ptr<const GridItemData> OnDepleteSpawn() const override { return InstantWorkerData()->onDepleteSpawn; }

    bool CanUseTarget(Ptr<const GridItem> other, const WorkManager& workManager) const override;
    GridItemList UseOtherItemClient(Ref<GridItem> otherItem, GridTileItems& gridTileItems, WorkManager& workManager,
                                    const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                    const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook,
                                    const ItemUseOutcome& outcome) override;
    ItemUseOutcome UseOtherItemServer(Ref<GridItem> otherItem, GridTileItems& gridTileItems, WorkManager& workManager,
                                      const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                      const ClaimMissionRewardParameters& claimParameters,
                                      DiscoveryBook& discoveryBook) override;

    float workTimeLeftSeconds = 0;

private:
    struct Use;

    ItemUseOutcome UseBuildableServer(const Use& use, IBuildable& buildable);
    ItemUseOutcome UseHarvestableServer(const Use& use, Harvestable& harvestable);
    GridItemList UseBuildableClient(const Use& use, IBuildable& buildable, const ItemUseOutcome& outcome);
    GridItemList UseHarvestableClient(const Use& use, Harvestable& harvestable, const ItemUseOutcome& outcome);

    void StepToTarget(const Use& use);
    // completionTime refers to the target's own field, so writing it moves the end of the build or
    // harvest.
    ItemUseOutcome SpendTime(const Use& use, DateTime& completionTime);
    GridItemList ApplySpentTime(const Use& use, const ItemUseOutcome& outcome);
};

} // namespace Velmor
