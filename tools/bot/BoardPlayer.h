#pragma once

#include "core/time/Clock.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"

namespace Velmor {

class Butterfly;
class Chest;
class CloudAreaRecord;
class FinalTrustCharacterComponent;
class GridCollectable;
class GridItemBubble;
class GridSaveData;
class Harvestable;
class IBuildable;
class LockedAreaRecord;
class MergeEnergyBuyable;
class MergeMarketRecord;
class ProductionFarm;

/// A player's hands on the merge board, without the screens. Each action asks the rules what the game would ask, and
/// returns false if they refuse; one that is done takes the time that a person needs for it. Nothing here spends gems.
class BoardPlayer {
public:
    static constexpr TimeSpan TapTime = TimeSpan::FromSeconds(2);
    static constexpr TimeSpan DragTime = TimeSpan::FromSeconds(3);
    /// To open a window, use it and close it.
    static constexpr TimeSpan WindowTime = TimeSpan::FromSeconds(6);
    /// The bot's own place in the alliance of a save that it makes: the id of a player who has never signed in, as
    /// the offline game knows them, so that the game can play on from the bot's saves.
    static constexpr int PlayerId = -1;

    /// A new player's save with an alliance of their own. It becomes the current one.
    static Ref<PlayerSave> NewSave();

    BoardPlayer(Ref<PlayerSave> save, ManualClock& clock);

    PlayerSave& Save() const { return *m_save; }
    GridSaveData& Board() const;
    MissionContainer& Missions() const;
    WorkManager& Workers() const { return *m_claim.workManager; }
    const ClaimMissionRewardParameters& Claim() const { return m_claim; }
    /// The items that can be touched, in the order of their tiles.
    const GridItemList& Items() const { return m_items; }
    const GridTileSet& ClosedTiles() const { return m_closedTiles; }
    bool IsBoardFull() const;
    int ActionCount() const { return m_actionCount; }
    /// The player's place in the city: the first member of the save's alliance, which a newcomer has to themselves.
    int CityPlayerId() const;

    /// Lets time pass, and does what the game then does by itself.
    void Wait(TimeSpan span);
    /// Ends an action, here or in the shop, that took `span`. Always true.
    bool Took(TimeSpan span);

    /// How many items would merge if the one were dropped on the other.
    int MergeSize(const Ref<GridItem>& dragged, const GridItem& target) const;
    /// Moves, merges or uses the item, whichever dropping it there means.
    bool Drag(const Ref<GridItem>& item, Ptr<const GridTile> tile);
    bool Shovel(const Ref<GridItem>& item);

    bool Collect(const Ref<GridCollectable>& collectable);
    bool Open(const Ref<Chest>& chest);
    bool Pick(const Ref<ProductionFarm>& farm);
    bool Welcome(const Ref<FinalTrustCharacterComponent>& neighbour);
    bool StartBuild(IBuildable& buildable);
    bool StartHarvest(const Ref<Harvestable>& harvestable);
    bool FinishHarvest(const Ref<Harvestable>& harvestable);
    bool Pop(const Ref<GridItemBubble>& bubble);
    bool Catch(const Ref<Butterfly>& butterfly);

    bool Lift(const Ref<CloudAreaRecord>& cloud);
    bool Buy(const Ref<LockedAreaRecord>& area);
    bool Buy(const Ref<MergeMarketRecord>& offer);
    bool Buy(Ptr<const MergeEnergyBuyable> energy);
    bool ClaimDiscovery(Ptr<const GridItemData> item);
    bool Scratch();

private:
    bool Use(const Ref<GridItem>& dragged, const Ref<GridItem>& target);
    void CountFinishedBuilds();
    void BringButterfliesAndOffers();
    void LookAtBoard();
    void LookAtClosedTiles();
    /// Where bubbles and butterflies let go of their items.
    Ptr<const GridTile> MiddleTile() const;

    Ref<PlayerSave> m_save;
    ManualClock& m_clock;
    ClaimMissionRewardParameters m_claim;
    GridItemList m_items;
    GridTileSet m_closedTiles;
    int64_t m_lastItemId = 0;
    int m_actionCount = 0;
};

} // namespace Velmor
