#pragma once

#include "engine/data/buyables/BoardBuyables.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "tests/engine/board/BoardTest.h"
#include "tests/engine/parity/RandomPlay.h"

namespace Velmor {

/// A player who does whatever is allowed on the merge board. Six by six tiles are open at first, so that it is often
/// full; an obstacle, a cloud and a locked area each hold back some more.
class RandomBoardPlay : public BoardTest, public virtual RandomPlay {
protected:
    /// The cloud waits for that character.
    void SetUpBoard(int trustCharacterId);
    std::vector<Action> BoardActions();

private:
    using ItemTest = std::function<bool(const Ref<GridItem>&)>;

    void AddItems();
    void AddAreas(int trustCharacterId);
    void AddMarket();
    void AddButterflies();

    /// The items that the player can touch and that pass the test.
    GridItemList Reachable(const ItemTest& test) const;
    int FreeTiles() const;
    /// Acts on the position of one of them.
    bool Tap(const ItemTest& test, const std::function<void(Point)>& act);
    /// Drops one of them on an item that it merges with or is used on.
    bool Drop(GridAction action, const ItemTest& dragged, const ItemTest& target,
              const std::function<void(Point, Point)>& act);
    bool MoveItem();
    bool Dig();
    bool Collect();
    bool PopBubble();
    bool ReportBuild();
    bool SpeedUp(bool withAd);
    bool RedeemDiscovery();
    bool UnlockNeighbour();
    bool LiftCloud();
    bool BuyArea();
    bool RenewMarket();
    bool RefreshMarket();
    bool BuyInMarket();
    bool SpawnButterflies();
    bool CatchButterfly();
    bool Scratch();

    Ptr<const GemSpeedUpBuyable> m_speedUp;
    Ptr<const MergeMarketRefreshBuyable> m_refresh;
    Ptr<const AdReward> m_ad;
};

} // namespace Velmor
