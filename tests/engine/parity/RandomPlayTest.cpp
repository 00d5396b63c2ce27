/*
 * Plays long random games through the server's and the client's variant of the rules and stops at
 * the first failure. The constructor seeds the generator and builds board, shop, missions and
 * starting resources. PlayGame then draws weighted actions from AllActions; an action checks
 * itself against the current save and, if allowed, goes through Play on both sides. What the
 * server decides is kept in locals for the client, so the server's part has to run first. One test
 * checks what a full game reached, the other compares two ways of copying the save along the way.
 */
#include <cstdlib>

#include "engine/data/liveops/MailBoxLiveData.h"
#include "engine/data/missions/DailyMissionStreakData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/liveops/MailBoxLogic.h"
#include "engine/logic/missions/DailyMissions.h"
#include "engine/logic/player/LoginLogic.h"
#include "engine/state/liveops/MailBoxState.h"
#include "tests/engine/parity/RandomBoardPlay.h"
#include "tests/engine/parity/RandomShopPlay.h"

namespace Velmor {
namespace {

using namespace TestResource;
using namespace MissionLogic;

// While some action has not been played, the limit is LongestGame; after that it is ShortestGame.
// If the last new action succeeds as number 300, the game goes on to 450; if it succeeds as number
// 700, the game ends there.
constexpr int ShortestGame = 450;
constexpr int LongestGame = 5000;

/// Whole games of random legal actions on the board and in the shop. A game is decided by its seed, which is the last
/// part of the test's name: `--gtest_filter='*RandomPlay*/2'` plays it again. With KETTLEWICK_LAST_SEED=200 in the
/// environment there are that many.
class RandomPlayTest : public RandomBoardPlay, public RandomShopPlay, public testing::WithParamInterface<int> {
protected:
    RandomPlayTest() {
        // Comes before the setup, because AddMissions draws types and rewards from the same
        // generator and the seed has to decide those too.
        EngineMath::Seed(GetParam());
        SetUpBoard(Ada);
        SetUpShop();
        EditOrders().trustOrderTutorialCompleteMissionId = Milestone(true)->Id;
        AddMissions();
        WatchWhatBothVariantsReport();
        Give(Gem, 100'000);
        Give(Silver, 90'000);
        LoginLogic::UnlockMissions(missions(), claim());
    }

    /// Plays random actions until each has been played and the game is long enough, or until a failure, and runs
    /// `afterEach` after each one. Returns the names of the actions that never were.
    std::vector<std::string> PlayGame(const std::function<void()>& afterEach = {}) {
        // The two lists below hold pointers into this vector, so it must not grow or be copied
        // while the game runs.
        const std::vector<Action> actions = AllActions();
        std::vector<const Action*> neverPlayed;
        std::vector<const Action*> lots;
        for (const Action& action : actions) {
            neverPlayed.push_back(&action);
            // An action with 4 tickets is in here four times and is drawn four times as often as
            // one with a single ticket.
            lots.insert(lots.end(), action.tickets, &action);
        }

        int played = 0;
        // Refused attempts do not count towards the length, so the loop needs actions that stay
        // possible; GetMail and ComeBackLater refuse in no state.
        while (played < (neverPlayed.empty() ? ShortestGame : LongestGame) && !HasFailure()) {
            // A rare chance is not left to pass.
            const Action& action = *Pick(!neverPlayed.empty() && EngineMath::RandomRoll(0.2F) ? neverPlayed : lots);
            SCOPED_TRACE(Format("seed {0}, action {1}: {2}", GetParam(), played + 1, action.name));
            bool allowed = false;
            // An exception becomes a test failure and leaves `allowed` false, so the action is not
            // counted and the loop ends.
            EXPECT_NO_THROW(allowed = action.attempt());
            if (allowed && !HasFailure()) {
                ++played;
                std::erase(neverPlayed, &action);
                // Moves by 0 to 89 seconds, and just after a successful action, so crafts and time
                // limits run out between actions.
                clock.Advance(TimeSpan::FromSeconds(EngineMath::Random(90)));
                if (afterEach) {
                    afterEach();
                }
            }
        }
        RecordProperty("actions", played);
        return Select(neverPlayed, &Action::name);
    }

    std::vector<Action> AllActions() {
        std::vector<Action> actions{
            {"get daily missions", 4, [this] { return GetDailyMissions(); }},
            {"claim a daily mission", 4, [this] { return ClaimDailyMission(); }},
            {"claim the streak", 4, [this] { return ClaimStreak(); }},
            {"get mail", 1, [this] { return GetMail(); }},
            {"claim a mail", 2, [this] { return ClaimMail(); }},
            {"come back later", 1, [this] { return ComeBackLater(); }},
        };
        Append(actions, BoardActions());
        Append(actions, ShopActions());
        return actions;
    }

private:
    /// Chains of short missions that pay into small stores, so that claims come in the middle of actions.
    static void AddMissions() {
        using enum MissionType;
        const std::array types{MergeItem,         MergeCreateItem,    MergeCreateItemType,  MergeOpenChest,
                               MergeHarvest,      MergeAssignWorkers, MergeCollectMaterial, CraftUsingMaterial,
                               CraftItem,         OrderComplete,      SpendResource,        EarnResource,
                               PlayerLevelReached};
        constexpr int Chains = 6;
        // Makes 180 missions with ids 8000 to 8179 in six interleaved chains. The first six have
        // no requirement; each later one requires the mission six ids before it, so 8012 waits for
        // 8006 and that for 8000.
        for (int index = 0; index < 30 * Chains; ++index) {
            MissionDescription& mission = AddMission(8000 + index, Pick(types));
            mission.Retroactive = mission.MissionType == PlayerLevelReached;
            mission.MissionUnlockRequirementIds.assign(index >= Chains ? 1 : 0, mission.Id - Chains);
        }
        // Starts above the last chain id, 8179, so that the ids do not collide.
        int dailyId = 8500;
        for (const MissionType type :
             {MergeItem, MergeCreateItem, MergeCreateItemType, CraftItem, OrderComplete, SpendResource}) {
            AddMission(dailyId++, type).DailyMission = true;
        }
    }

    /// These never end, so any report that one side leaves out or repeats stays in its save.
    void WatchWhatBothVariantsReport() {
        using enum MissionType;
        for (const MissionType type : {MergeItem, MergeBonus, MergeItemType, MergeCreateItem, MergeCreateItemType,
                                       MergeOpenChest, MergeAssignWorkers, MergeHarvest, MergeHarvestableRemove,
                                       FoundationAddedHouses, CraftUsingMaterial, SpendResource, EarnResource}) {
            Watch(type);
        }
    }

    // The id decides part of the reward: 8000 gives two seeds and 2 extra energy, 8001 neither.
    // The resource is drawn at random.
    static MissionDescription& AddMission(int id, MissionType type) {
        MissionDescription& mission = AddDesign<MissionDescription>(id, Format("mission{0}", id));
        mission.MissionType = type;
        mission.MissionReward.ResourceRewards = {Amount(Pick(std::array{AlchemyHerbs, MagePaper, Iron}), 6)};
        mission.MissionReward.GridItemRewards.assign(id % 4 == 0 ? 2 : 0, &Design(TestItem::Seed));
        mission.MissionReward.ExtraEnergy = id % 3;
        return mission;
    }

    // The server's choice and its reset time are handed to the client, which would otherwise have
    // no way to arrive at the same missions.
    bool GetDailyMissions() {
        MissionContainer::Descriptions chosen;
        DateTime nextReset;
        return PlayIf(
            CanGenerateDailyMissions(missions(), 0),
            [&](Side& s) {
                chosen = GenerateDailyMissionsServer(s.missions, 0);
                nextReset = s.missions.dailyMissionStreak->nextDailyMissions;
            },
            [&](Side& c) { GenerateDailyMissionsClient(c.missions, chosen, nextReset); });
    }

    bool ClaimDailyMission() {
        const auto due = Where(missions().activeDailyMissions(), [](const Ref<ActiveMission>& mission) {
            return mission->MissionComplete() && !mission->IsExpired(TimeWrapper::UtcNow());
        });
        return WithAny(Select(due, &ActiveMission::MissionDescriptionId),
                       [&](int id) { Play([&](Side& s) { ClaimDailyMissionRewards(s.missions, id, s.claim); }); });
    }

    bool ClaimStreak() {
        return PlayIf(CanClaimStreakRewards(missions()), [](Side& s) {
            ClaimMissionRewards(s.missions, ClaimStreakRewards(s.missions, s.claim), s.claim);
        });
    }

    // Mail ids count from 1, so the fourth mail gets 4. ClaimMail relies on this numbering.
    bool GetMail() {
        const auto mail = MakeRef<MailBoxLiveData>();
        mail->mailBoxLiveDataCrossSave.liveDataId = CountOf(m_mails) + 1;
        mail->mailBoxLiveDataCrossSave.redeemCodeAmountData.resourceAmounts = {Amount(Iron, 2)};
        m_mails.push_back(mail);
        const KeptDifference onlyTheClientNumbersMails = [&](Side& s) {
            s.mailBox.mailBoxSaveStates.back()->Id = CountOf(m_mails);
        };
        Play([&](Side& s) { MailBoxLogic::AddNewMailsOnServer(s.mailBox, m_mails, PlayerId); },
             [&](Side& c) {
                 MailBoxLogic::GetMailsOnClient(c.mailBox, Select(m_mails, &MailBoxLiveData::mailBoxLiveDataCrossSave));
             },
             onlyTheClientNumbersMails);
        return true;
    }

    // Claims mails in the order of their ids. The id is captured before m_mailsClaimed changes,
    // because the rule runs once for each side: with two mails claimed both runs claim mail 3,
    // whereas reading the member inside would make the second run ask for 4.
    bool ClaimMail() {
        return PlayIf(m_mailsClaimed < CountOf(m_mails), [id = m_mailsClaimed + 1, this](Side& s) {
            EXPECT_TRUE(MailBoxLogic::ClaimMail(s.mailBox, id, s.bubbles, s.inventory, s.characters));
            m_mailsClaimed = id;
        });
    }

    bool ComeBackLater() {
        clock.Advance(TimeSpan::FromHours(EngineMath::Random(1, 12)));
        Reload();
        Play([](Side& s) { LoginLogic::UnlockMissions(s.missions, s.claim); });
        return true;
    }

    std::vector<Ref<const MailBoxLiveData>> m_mails;
    int m_mailsClaimed = 0;
};

TEST_P(RandomPlayTest, ServerAndClientLeaveEqualSaves) {
    const std::vector<std::string> neverPlayed = PlayGame();
    // A failure cuts the game short, and the checks below would then only add noise about actions
    // that had no chance to come up.
    ASSERT_FALSE(HasFailure());
    EXPECT_THAT(neverPlayed, testing::IsEmpty());
    EXPECT_GT(missions().completedMissions.size(), 30U);
    EXPECT_FALSE(locked().contains(Tile({6, 0}))) << "the obstacle's tiles are open";
}

TEST_P(RandomPlayTest, ACopyFieldByFieldIsTheCopyThatTheDocumentGives) {
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings();
    // Counts callbacks, so a game of 450 actions makes 150 comparisons. FAIL returns from the
    // lambda alone; PlayGame then ends because it sees the failure.
    int played = 0;
    PlayGame([&] {
        // Every third save is plenty, and keeps the game short.
        if (++played % 3 != 0) {
            return;
        }
        const std::string viaDocument = ToBson(DeepCopy(save, settings), settings);
        if (ToBson(FieldCopy(save, settings), settings) != viaDocument) {
            FAIL() << JsonOf(FieldCopy(save, settings)) << "\nis not\n" << JsonOf(DeepCopy(save, settings));
        }
    });
}

#if __has_feature(address_sanitizer)
// A game takes five times as long.
constexpr int UsualLastSeed = 1;
#else
constexpr int UsualLastSeed = 5;
#endif

// Range leaves out its end, hence the `+ 1` where this is used: a last seed of 5 gives the seeds 1
// to 5.
int LastSeed() {
    const char* const asked = std::getenv("KETTLEWICK_LAST_SEED");
    return asked ? std::atoi(asked) : UsualLastSeed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, LastSeed() + 1), testing::PrintToStringParamName());

} // namespace
} // namespace Velmor
