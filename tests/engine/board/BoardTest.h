#pragma once

#include "engine/logic/board/ChestLogic.h"
#include "engine/logic/board/MansionLogic.h"
#include "engine/state/board/DiscoveryBook.h"
#include "tests/engine/parity/ParityTest.h"
#include "tests/support/engine/BoardDesign.h"

namespace Velmor {

class AdReward;
class GridItemBubble;
class MissionDescription;

void PrintTo(Point point, std::ostream* out);

/// Plays on the board of the shared design set, each action on both sides.
class BoardTest : public virtual ParityTest {
protected:
    static Ptr<const GridTile> Tile(Point position) { return GridTile::GetTile(position); }
    template <class T = GridItemData>
    static T& Design(int id) {
        return Edit(Cast<T>(GridItemData::GetInstance(id)));
    }
    static std::vector<int> Ids(const std::optional<GridItemDataList>& designs);
    static std::vector<int> Ids(const GridItemList& items);
    static GridItemDataList Designs(const std::vector<int>& ids) { return GridItemData::GetInstances(ids); }
    static Ptr<const AdReward> Ad(int minutes);

    GridTileItems& items() const { return grid().gridTileItems; }
    GridTileSet& locked() const { return grid().blockedTiles; }
    DiscoveryBook& book() const { return *grid().discoveryBook; }

    /// Puts an item on the board without counting it.
    template <class T = GridItem>
    Ref<T> Put(int designId, Point position) {
        return Cast<T>(PutItem(designId, position));
    }
    /// A house or a mansion whose build is over.
    template <class T = GridItem>
    Ref<T> PutBuilt(int designId, Point position) {
        const Ref<T> item = Put<T>(designId, position);
        Cast<IBuildable>(item)->hasStartedBuild = true;
        return item;
    }
    void PutRow(int designId, Point first, int count);
    /// Boulders on every empty tile but these.
    void FillExcept(const std::vector<Point>& gaps);
    void Lock(Point first, Point last) const;
    /// The design Id of what stands there, or 0.
    int IdAt(Point position) const;
    int CountOnBoard(int designId) const;
    Ref<GridItemBubble> AddBubble(const std::vector<int>& designIds) const;
    /// A mission that nothing advances, and that is completed or not.
    Ptr<const MissionDescription> Milestone(bool completed);

    /// False if the server refuses.
    bool Merge(Point from, Point to);
    ItemUseOutcome Use(Point from, Point to);
    MansionChanges Feed(Point from, Point mansion);
    void StartBuild(Point position);
    void StartHarvest(Point position);
    void CompleteHarvest(Point position);
    void CollectFarm(Point position);
    ChestLogic::Opening Open(Point position);
    void Pop(int bubbleIndex, Point near);

private:
    Ref<GridItem> PutItem(int designId, Point position);
};

} // namespace Velmor
