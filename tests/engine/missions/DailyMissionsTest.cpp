/*
 * Tests how daily missions are drawn, how long they last, how they are paid and how a streak of
 * finished days grows. The fixture registers a small pool of daily missions, and the generate
 * calls put a set of them into the mission container. Each daily mission is then claimed by its
 * own call, and once none remain the streak reward may be claimed.
 */
#include "engine/data/missions/DailyMissionStreakData.h"
#include "engine/logic/missions/DailyMissions.h"
#include "tests/engine/missions/MissionTest.h"

namespace Velmor {
namespace {

using namespace MissionLogic;
using namespace TestResource;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class DailyMissions : public MissionTest {
protected:
    DailyMissions() {
        // Three merge missions compete for two places in a draw, while missions 2 and 1 are the
        // sole choice for theirs. The draw test relies on this.
        Daily(1, MissionType::SpendResource);
        Daily(2, MissionType::CraftItem);
        Daily(3, MissionType::MergeItem);
        Daily(4, MissionType::MergeHarvest);
        Daily(5, MissionType::MergeOpenChest);
        // Of no category, so never drawn.
        Daily(6, MissionType::MergeCompleteBuild);
        Daily(7, MissionType::ShopUpgradeWorkbench);
    }

    DailyMissionStreak& streak() const { return *missions().dailyMissionStreak; }

    // Moves on a day before drawing, then completes and claims the whole set. The streak reward
    // must stay closed until the last claim, so it is checked before each one.
    void PlayADay() {
        clock.Advance(TimeSpan::FromDays(1));
        for (const auto mission : GenerateDailyMissionsServer(missions(), 0)) {
            EXPECT_FALSE(CanClaimStreakRewards(missions()));
            missions()[mission->Id]->SetMissionComplete(false);
            ClaimDailyMissionRewards(missions(), mission->Id, claim());
        }
    }

    // The streak reward hands back the Ids of missions that it completed, and the outer call then
    // claims those.
    void ClaimStreak() { ClaimMissionRewards(missions(), ClaimStreakRewards(missions(), claim()), claim()); }
};

TEST_F(DailyMissions, EachDrawHasDistinctMissionsOfEachCategory) {
    OrderedSet<int> seen;
    for (int day = 0; day < 20; ++day) {
        const MissionIds drawn = Select(GenerateDailyMissionsServer(missions(), 0), &MissionDescription::Id);
        ASSERT_THAT(drawn, ElementsAre(AnyOf(3, 4, 5), AnyOf(3, 4, 5), 2, 1));
        EXPECT_NE(drawn[0], drawn[1]);
        EXPECT_EQ(Active(), drawn);
        EXPECT_EQ(streak().currentStreakMissions, drawn);
        seen.insert(drawn[0]);
    }
    // Over 20 draws each of the three merge missions must have come first at least once, so the
    // choice may not be fixed.
    EXPECT_EQ(seen.size(), 3);

    const MissionIds before = Active();
    Edit(DailyMissionStreakData::instance).DailyWorkshopMissionCount = 2;
    // Asks for more workshop missions than the pool can give. The draw has to fail before it drops
    // the old set.
    EXPECT_THROW(GenerateDailyMissionsServer(missions(), 0), ArgumentOutOfRangeException);
    EXPECT_EQ(Active(), before);
}

TEST_F(DailyMissions, TheSetLastsUntilMidnightUtc) {
    EXPECT_TRUE(CanGenerateDailyMissions(missions(), 0));
    GenerateDailyMissionsServer(missions(), 5);
    missions()[1]->SetMissionComplete(false);

    clock.Set(DateTime::Utc(2025, 3, 11));
    // At midnight sharp the set still holds for an argument of 0 but not for 1. One second later 0
    // is enough.
    EXPECT_FALSE(CanGenerateDailyMissions(missions(), 0));
    EXPECT_TRUE(CanGenerateDailyMissions(missions(), 1));
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(CanGenerateDailyMissions(missions(), 0));
    EXPECT_THROW_WITH(ClaimDailyMissionRewards(missions(), 1, claim()), InvalidOperationException,
                      "Mission mission_1 has expired and cannot be consumed.");
    // The mission was complete, but a claim after expiry neither pays nor counts.
    EXPECT_EQ(streak().dailyMissionCounter, 0);
}

TEST_F(DailyMissions, OnlyTheDailyClaimPaysADailyMission) {
    Edit(MissionDescription::GetInstance(2)).MissionReward.ResourceRewards = {Amount(Silver, 10)};
    Mission(10, MissionType::EarnResource, Silver, 10);
    GenerateDailyMissionsServer(missions(), 0);

    // Completes mission 2 through an ordinary report, whose claim must pass over daily missions.
    Do(MissionType::CraftItem);
    EXPECT_EQ(Held(Silver), 0);

    ClaimDailyMissionRewards(missions(), 2, claim());
    EXPECT_EQ(Held(Silver), 10);
    EXPECT_FALSE(missions().ContainsKey(2));
    // The 10 silver completed mission 10 within the same call. The daily mission itself leaves no
    // entry among the completed ones.
    EXPECT_THAT(Completed(), ElementsAre(10));
    EXPECT_EQ(streak().dailyMissionCounter, 1);
}

TEST_F(DailyMissions, AStreakClimbsItsChainAndEndsWithAnUnclaimedDay) {
    std::vector<int> gems;
    for (const bool claimed : {true, true, true, false, true}) {
        PlayADay();
        if (claimed) {
            ClaimStreak();
        }
        gems.push_back(Held(Gem));
    }
    // The days pay 1, 5, 5, nothing and 1 gems: the unclaimed fourth day sends the fifth back to
    // the first step.
    EXPECT_THAT(gems, ElementsAre(1, 6, 11, 11, 12));
    EXPECT_THROW_WITH(ClaimStreak(), InvalidOperationException,
                      "Can't claim streak rewards if there are daily missions remaining");
}

TEST_F(DailyMissions, TheStreakRewardHandsBackTheMissionsThatItCompletes) {
    Edit(DailyMissionStreakData::instance).MissionStreakChain = {{{Amount(Gem, 1), Amount(Silver, 1)}, {acorn}}};
    Mission(10, MissionType::EarnResource);
    PlayADay();

    // Gems and silver each advance mission 10, yet its Id comes back once.
    EXPECT_THAT(ClaimStreakRewards(missions(), claim()), ElementsAre(10));
    EXPECT_THAT(grid().bubbles.at(0)->itemsInBubble, ElementsAre(acorn));
}

TEST_F(DailyMissions, ARetroactiveDailyMissionDisturbsNoClaimWhenCompleteOrExpired) {
    MissionDescription& daily = Daily(10, MissionType::PlayerLevelReached);
    daily.Retroactive = true;
    GenerateDailyMissionsClient(missions(), {&daily}, Start.AddHours(1));

    // The level completes mission 10 during this claim, but as a daily mission it is not handed
    // back.
    EXPECT_THAT(ClaimMissionRewards(missions(), {}, claim()), IsEmpty());
    EXPECT_TRUE(missions()[10]->MissionComplete());

    clock.Advance(TimeSpan::FromHours(2));
    player().playerLevel = 3;
    Unlock();
    // The level is now 3, but the expired mission keeps its value, and the claim goes through
    // without throwing.
    EXPECT_EQ(missions()[10]->CurrentValue, 1);
}

} // namespace
} // namespace Velmor
