#pragma once

#include "tools/bot/BoardPlayer.h"

namespace Velmor {

class MissionDescription;

/// Plays the merge board like a keen but unsubtle player: it merges whatever it can as soon as it can, keeps its
/// workers busy, shops when it is bored, and sits every timer out. It serves to balance the design data, and to make a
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

    const BoardPlayer& Player() const { return m_player; }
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

    bool Merge(const GridItemList& equals);
    bool MergeAtOnce(const GridItemList& equals, int size);
    bool Gather(const GridItemList& equals);
    bool MoveBeside(const Ref<GridItem>& item, const GridItem& neighbour);
    bool RunErrand(const MissionDescription& mission);
    bool BuyFromMarket();

    BoardPlayer m_player;
    DateTime m_start;
    std::vector<Lull> m_lulls;
};

} // namespace Velmor
