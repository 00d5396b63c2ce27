#pragma once

#include <functional>

#include "tools/bot/BoardPlayer.h"
#include "tools/bot/ShopPlayer.h"

namespace Velmor {

class AllianceBatchOrder;
class MissionDescription;

/// Plays the merge board and the shop like a keen but unsubtle player: it merges whatever it can as soon as it can,
/// keeps its workers and workbenches busy, serves whoever comes to the counter, shops when it is bored, and sits every
/// timer out. It serves to balance the design data, and to make a
/// late save:
///
///     Bot bot(BoardPlayer::NewSave(), clock);
///     bot.PlayUntil(MissionDescription::instances["harvest_manor"], TimeSpan::FromHours(1));
class Bot {
public:
    /// Times count from the making of the bot.
    struct Milestone {
        Ptr<const MissionDescription> mission;
        TimeSpan started;
        TimeSpan completed;
    };
    /// A stretch in which there was nothing to do.
    struct Lull {
        TimeSpan start;
        TimeSpan length;
    };

    Bot(Ref<PlayerSave> save, ManualClock& clock);

    /// False if the mission is not completed by the time that the bot has played for `limit` in all.
    bool PlayUntil(Ptr<const MissionDescription> mission, TimeSpan limit);
    /// The same for any goal that the save can tell.
    bool PlayUntil(const std::function<bool()>& goal, TimeSpan limit);

    const BoardPlayer& Player() const { return m_player; }
    const ShopPlayer& Shopkeeper() const { return m_shop; }
    /// All the silver that has come in, whatever was spent of it.
    int SilverEarned() const { return m_silverEarned; }
    TimeSpan TimePlayed() const;
    /// In the order of completion.
    std::vector<Milestone> Milestones() const;
    const std::vector<Lull>& Lulls() const { return m_lulls; }

private:
    // Each does one thing if it can, and tells whether it did.
    bool Act();
    bool OpenLand();
    bool FillBuildings();
    bool PutWorkerToWork();
    bool UseInstantWorker();
    bool MergeSomething();
    bool TakeWhatIsReady();
    bool FollowMissions();
    bool MakeRoom();
    bool Shop();
    bool TendShop();
    bool StockShop();
    bool TryTheAvatarEditor();

    bool Merge(const GridItemList& equals);
    bool MergeAtOnce(const GridItemList& equals, int size);
    bool Gather(const GridItemList& equals);
    bool MoveBeside(const Ref<GridItem>& item, const GridItem& neighbour);
    bool RunErrand(const MissionDescription& mission);
    bool BuyFromMarket();
    bool CraftAny(const std::vector<CraftedItemAmount>& goods);
    bool CraftForMission(const MissionDescription& mission);
    bool Furnish(const MissionDescription& mission);
    bool IsSavingUp() const;
    bool DeliverToCity();
    bool DeliverToCity(const MissionDescription& mission);
    Ptr<AllianceBatchOrder> CityBuildingInHand() const;
    /// The goods of the building in hand that its open orders ask for and the stock cannot pay.
    std::vector<CraftedItemAmount> MissingForTheCity() const;
    /// How many pieces of the good are kept back for the building in hand.
    int AskedByTheCity(Ptr<const Resource> good) const;
    /// The batch of the building that a mission for the city names, or none.
    Ptr<AllianceBatchOrder> NamedCityBuilding(const MissionDescription& mission) const;

    BoardPlayer m_player;
    ShopPlayer m_shop;
    DateTime m_start;
    std::vector<Lull> m_lulls;
    int m_silverEarned = 0;
    bool m_hasTriedTheAvatarEditor = false;
};

} // namespace Velmor
