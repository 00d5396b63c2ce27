#pragma once

#include "core/time/DateTime.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class ChestData;
class DiscoveryBook;
class FinalTrustCharacterComponentData;
class Foundation;
class GridCollectableData;
class Harvestable;
class InstantWorker;
class ProductionFarm;
class WorkManager;
struct ClaimMissionRewardParameters;

/// What the server decided when one item was used on another.
struct ItemUseOutcome {
    /// The seconds that an instant worker has left.
    float amountLeft = 0;
    DateTime completionTime;
    Ref<GridItem> spawnedGridItem = nullptr;
    /// The yield of a harvest that the use started.
    GridItemDataList targetUnspawnedItems = {};
    /// Not sent: the client works these out for itself.
    GridItemList removedGridItems = {};
};

/// Something that stands on the merge board. A plain merge item is a GridItem itself; the kinds that derive from it add
/// timers, charges and uses.
class GridItem : public EntityState<> {
public:
    /// The tiles that an item would cover. One that the board lacks is none.
    struct NeededTiles {
        GridTileList neededGridTiles;
        bool fits = false;
    };

    static constexpr std::string_view StateNamespace = "Velmor.KettlewickEngine.State.MergeMap";

    static inline StateEvent<Ref<GridItem>, Ptr<const GridTile>> OnGridItemCreated;
    static inline StateEvent<const GridItemList&, Ptr<const GridTile>> OnGridItemsMerged;
    static inline StateEvent<Ref<GridItem>, Ref<GridItem>> OnGridItemsSwapped;
    static inline StateEvent<Ptr<const GridCollectableData>> OnGridMaterialCollected;
    static inline StateEvent<Ptr<const FinalTrustCharacterComponentData>> OnGridTrustCharacterUnlock;
    static inline StateEvent<Ptr<const ChestData>> OnGridChestOpened;
    static inline StateEvent<Ref<GridItem>> OnWorkerStarted;
    static inline StateEvent<Ref<Foundation>> OnItemAddedToFoundation;
    static inline StateEvent<Ref<InstantWorker>, Ref<GridItem>> OnInstantWorkerUsed;
    static inline StateEvent<Ref<Harvestable>> OnHarvestCompleted;
    static inline StateEvent<Ref<ProductionFarm>> OnProductionFarmClaimed;

    static void InvokeOnGridItemCreated(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile);
    static void InvokeGridItemsMerged(const GridItemList& spawnedItems, Ptr<const GridTile> centreOfMergeTile);
    static void InvokeOnOnGridItemsSwapped(Ref<GridItem> movedItem, Ref<GridItem> targetItem);
    static void InvokeOnGridMaterialCollected(Ptr<const GridCollectableData> gridCollectableData);
    static void InvokeOnGridTrustCharacterUnlock(
        Ptr<const FinalTrustCharacterComponentData> trustCharacterComponentData);
    static void InvokeOnGridChestOpened(Ptr<const ChestData> chestData);
    static void InvokeOnWorkerStarted(Ref<GridItem> itemWorkedOn);
    static void InvokeOnItemAddedToFoundation(Ref<Foundation> foundation);
    static void InvokeInstantWorkerUsed(Ref<InstantWorker> instantWorkerData, Ref<GridItem> itemUsedOn);
    static void InvokeOnHarvestCompleted(Ref<Harvestable> harvestable);
    static void InvokeProductionFarmClaimed(Ref<ProductionFarm> productionFarm);

    static void Describe(Type<GridItem>& type);

    /// Brings an item that the server made onto the board, announces it, and counts it for missions and the book.
    static void InitializeExisting(Ref<GridItem> gridItem, GridTileItems& gridTileItems,
                                   Ptr<const GridTile> spawningTile, MissionContainer& missionContainer,
                                   const ClaimMissionRewardParameters& claimParameters,
                                   Ptr<DiscoveryBook> discoveryBook);
    static void InitializeExisting(const GridItemList& gridItems, GridTileItems& gridTileItems,
                                   Ptr<const GridTile> spawningTile, MissionContainer& missionContainer,
                                   const ClaimMissionRewardParameters& claimParameters,
                                   Ptr<DiscoveryBook> discoveryBook);
    /// Announces an item of a loaded save, so that it gets its view.
    static void CallEventInitializeExisting(Ref<GridItem> gridItem);

    virtual std::string ToString() const;

    /// Whether this build has the item's design. One that it lacks, as a newer or a damaged save can name, keeps the
    /// kind and the fields that it was read with, so that it is written back as it was; no view shows it.
    bool HasKnownDesign() const;

    /// The first of its tiles, or none.
    Ptr<const GridTile> MainGridTile() const { return gridTiles.empty() ? nullptr : gridTiles.front(); }
    int ComponentDataId() const { return componentData->Id; }
    int Rank() const { return componentData->rank; }
    const std::string& MergeType() const { return componentData->mergeType; }
    virtual bool Mergable() const { return componentData->mergable; }
    bool Moveable() const { return componentData->moveable && !Obstacle(); }
    bool Obstacle() const { return componentData->obstacle; }
    virtual bool CanBeDisplacedByOtherTiles() const { return Moveable(); }
    bool Tutorial() const { return componentData->tutorial; }
    bool HasUnspawnedItems() const { return unspawnedItems && !unspawnedItems->empty(); }

    /// Whether a tap on it does something.
    virtual bool CanUse(const WorkManager& workManager) const;
    /// Whether it acts on the item that it is dropped on.
    virtual bool CanUseTarget(Ptr<const GridItem> other, const WorkManager& workManager) const;
    virtual bool CanBeUsedByInstantWorker(const WorkManager& workManager, DateTime timeNow) const;
    /// Whether it takes the item that is dropped on it.
    virtual bool CanUseDragged(Ptr<const GridItem> other) const;
    virtual bool CanMerge(Ptr<const GridItem> other) const;

    /// Applies the server's outcome, and gives the items that left the board. Throws for a kind that has no use.
    virtual GridItemList UseOtherItemClient(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                            WorkManager& workManager, const GridTileSet& lockedGridTiles,
                                            MissionContainer& missionContainer,
                                            const ClaimMissionRewardParameters& claimParameters,
                                            DiscoveryBook& discoveryBook, const ItemUseOutcome& outcome);
    virtual ItemUseOutcome UseOtherItemServer(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                              WorkManager& workManager, const GridTileSet& lockedGridTiles,
                                              MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters,
                                              DiscoveryBook& discoveryBook);

    NeededTiles GetGridTilesNeededToPlaceAt(Ptr<const GridTile> targetGridTile) const;

    /// Maps its tiles to it, in place of whatever stood there.
    void PutOn(GridTileItems& gridTileItems);
    /// Frees those of its tiles that map to it, and tells whether there were any. The map may be its last holder.
    bool TakeOff(GridTileItems& gridTileItems) const;

    GridTileList gridTiles;
    Ptr<const GridItemData> componentData;
    /// What it has rolled and not yet released. Absent until something is rolled, and again once all of it is out.
    std::optional<GridItemDataList> unspawnedItems;

protected:
    /// A kind's after-read step: a design that this build has must be of the kind's class.
    template <class Data>
    void CheckDesignIs() const {
        if (HasKnownDesign()) {
            Cast<Data>(componentData);
        }
    }

private:
    void CheckAfterRead() const;
};

/// The items on the board, each once.
GridItemList ItemsOn(const GridTileItems& gridTileItems);

/// A number of equal items, as a butterfly carries them.
struct GridItemReward {
    static void Describe(Type<GridItemReward>& type);

    Ptr<const GridItemData> gridItem;
    int amount = 0;
};

/// An item that wears out, and then leaves the board.
class IDepleteable {
public:
    virtual bool ChargesDepleted() const = 0;
    virtual bool LastCharge() const = 0;
    /// What takes its place, or none.
    virtual Ptr<const GridItemData> OnDepleteSpawn() const = 0;
    virtual const GridItem& Item() const = 0;

    const GridTileList& GridTiles() const { return Item().gridTiles; }

protected:
    ~IDepleteable() = default;
};

/// An item that a mansion takes for points.
class IXpGivingItem {
public:
    virtual int XpValue() const = 0;

protected:
    ~IXpGivingItem() = default;
};

} // namespace Velmor
