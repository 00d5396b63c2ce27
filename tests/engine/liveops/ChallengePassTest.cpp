/*
 * Checks a challenge pass from scoring to payout. An action such as a merge, a build or an opened
 * chest is described by one parameter object, which each challenge of the pass may turn into
 * points. Points raise the level row by row, and a reached row unlocks a free and a premium reward
 * that are redeemed separately. The tests build designs as they go, and these stay registered for
 * the rest of the test, so earlier ones can affect how later items are classified.
 */
#include "engine/base/LogEngine.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/data/liveops/ChestChallenge.h"
#include "engine/data/liveops/MergeChallenge.h"
#include "engine/data/liveops/WorkerChallenge.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/liveops/ChallengePassLogic.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/WildcardItems.h"
#include "engine/state/liveops/ChallengePassPoint.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using RewardStatus = ChallengePassProgress::RewardStatus;
using testing::ElementsAre;

/// A running pass of two rows of 100 points each.
class Challenges : public SaveTest {
protected:
    // Links table, data, pass and progress in that order. The three design objects are members
    // with initialisers, so they exist before this body runs. Tests may still change them
    // afterwards, since the links are pointers and not copies.
    Challenges() {
        table.rewardRows.resize(2);
        table.rewardRows[0].pointsRequired = table.rewardRows[1].pointsRequired = 100;
        data.rewardTable = &table;
        pass.challengePassData = &data;
        pass.startTime = Start;
        pass.endTime = Start.AddDays(30);
        progress = MakeRef<ChallengePassProgress>(Keep(&pass));
    }

    template <class Item, class Design = GridItemData>
    Ref<Item> Make(const std::string& mergeType, int rank) {
        // Each item gets a design with an id of its own. A repeated id would replace the earlier
        // design and change items already made.
        const int id = m_nextId++;
        const Ref<Item> item = MakeRef<Item>();
        item->componentData = &AddDesign<Design>(id, std::to_string(id), [&](Design& design) {
            design.mergeType = mergeType;
            design.rank = rank;
        });
        return item;
    }

    // Repeats one item to stand for a merge of several equal ones; three is the usual number.
    static ChallengePassChallengeParameters MergeOf(const Ref<GridItem>& item, int count = 3) {
        ChallengePassChallengeParameters merge;
        merge.gridItemMergeChain.assign(count, item);
        return merge;
    }

    // Looks the status up afresh on each call. A reward that is in no row has no status, and
    // value() then throws.
    RewardStatus StatusOf(Ptr<const ChallengePassReward> reward) const {
        return progress->GetChallengePassRewardStatus(reward).value().status;
    }

    // RedeemReward updates the status it is given, which is checked here on the local copy. Use
    // StatusOf afterwards to see whether the progress has recorded it as well.
    void Redeem(Ptr<const ChallengePassReward> reward) const {
        auto status = progress->GetChallengePassRewardStatus(reward).value();
        ChallengePassLogic::RedeemReward(*progress, status, grid().bubbles, inventory(), work(), missions(), claim());
        EXPECT_EQ(status.status, RewardStatus::Redeemed);
    }

    ChallengePassRewardTable& table = AddDesign<ChallengePassRewardTable>(1, "rows");
    ChallengePassData& data = AddDesign<ChallengePassData>(1, "spring");
    ChallengePass& pass = AddDesign<ChallengePass>(1, "spring_2025");
    Ref<ChallengePassProgress> progress;

private:
    int m_nextId = 7001;
};

TEST_F(Challenges, APassRunsForAtMostThirtyDaysWithKnownData) {
    EXPECT_TRUE(pass.ChallengeActive());
    clock.Set(pass.endTime);
    // The end moment still belongs to the pass; one second later it is over.
    EXPECT_TRUE(pass.ChallengeActive());
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(pass.ChallengeActive());

    // The pass now lasts 30 days and one second, just over the limit.
    pass.endTime = clock.UtcNow();
    EXPECT_FALSE(pass.DataOK());
    // A length of one day is valid again, so the second failure can only come from the unknown
    // data behind id 99.
    pass.endTime = Start.AddDays(1);
    pass.challengePassData = ChallengePassData::GetInstanceOrEmpty(99);
    EXPECT_FALSE(pass.DataOK());
}

TEST_F(Challenges, ASaveFollowsTheRegisteredVersionOfItsPass) {
    save->challengePassSaveData->challengePassProgress = progress;
    // The copy keeps the id and differs in its version. After loading, the progress must point to
    // this object and not to the one it was saved with.
    const auto revised = MakeRef<ChallengePass>(pass);
    revised->Version = 2;
    ChallengePass::SetInstancesIfDifferent({revised});
    Reload();
    EXPECT_EQ(save->challengePassSaveData->challengePassProgress->challengePass, revised);

    // With no pass registered the save still loads. The clock is within the old period, so the
    // progress is inactive because its pass is gone.
    ChallengePass::SetInstancesIfDifferent({});
    Reload();
    EXPECT_FALSE(save->challengePassSaveData->challengePassProgress->ChallengeActive());
}

TEST_F(Challenges, ABuildScoresTheHighestThresholdThatItExceeds) {
    WorkerChallenge challenge;
    // The rows are out of order on purpose: the result must not depend on the order of the
    // thresholds.
    challenge.workerChallengePointTable = {{{0, 10}, {240, 50}, {60, 25}}};
    const Ref<House> house = Make<House, HouseData>("hut", 3);
    ChallengePassChallengeParameters build;
    EXPECT_EQ(challenge.TryCompleteChallenge(build), std::nullopt);

    build.builtHouse = house;
    // A threshold has to be exceeded, so 60 minutes still score 10 and 61 score 25. Zero minutes
    // do not exceed 0 either, yet they earn the lowest row's 10.
    for (const auto [minutes, points] : {std::pair{0.0F, 10}, {60, 10}, {61, 25}, {300, 50}}) {
        Edit(Cast<HouseData>(house->componentData)).completionTimeMinutes = minutes;
        EXPECT_EQ(challenge.TryCompleteChallenge(build), points) << minutes;
    }
}

TEST_F(Challenges, AMergeScoresByKindAndRankForEachNewItem) {
    MergeChallenge challenge;
    MergeChallengePointTable& points = challenge.mergeChallengePointTable;
    points.materialComponents = {2, 4, 8};
    points.goldComponents = {20};
    points.scrapyardSeedComponents = {30};
    points.houseComponents = {40};
    // The item is not needed, only its registered design: it makes "heap" a scrapyard chain, so
    // the plain item of rank 1 below scores as a scrapyard seed.
    Make<GridItem, ScrapyardData>("heap", 2);

    // Ranks count from 1, so rank 2 reads the second entry. Three merged items make one new one,
    // which scores 4.
    EXPECT_EQ(challenge.TryCompleteChallenge(MergeOf(Make<GridItem>("twig", 2))), 4);
    // Rank 5 is beyond the table and uses its last entry, 8. Five items make two new ones, hence
    // 16.
    EXPECT_EQ(challenge.TryCompleteChallenge(MergeOf(Make<GridItem>("twig", 5), 5)), 16);
    EXPECT_EQ(challenge.TryCompleteChallenge(MergeOf(Make<GridCollectable>("gold", 1))), 20);
    EXPECT_EQ(challenge.TryCompleteChallenge(MergeOf(Make<GridItem>("heap", 1))), 30);
    EXPECT_EQ(challenge.TryCompleteChallenge(MergeOf(Make<HouseComponent>("hut", 1))), 40);

    int warnings = 0;
    // Diverts the warnings into the counter until the test ends, then restores the former
    // function.
    const ScopedValue log(LogEngine::logWarningFunc, LogEngine::LogFunction([&](const std::string&) { ++warnings; }));
    // Rank 0 has no entry, the chest list is empty in this table, and an info item has no kind
    // that scores. Each gives no score and one warning, not a score of zero.
    for (const Ref<GridItem>& uncovered :
         GridItemList{Make<GridItem>("twig", 0), Make<Chest>("box", 1), Make<InfoGridItem>("sign", 1)}) {
        EXPECT_EQ(challenge.TryCompleteChallenge(MergeOf(uncovered)), std::nullopt);
    }
    EXPECT_EQ(warnings, 3);
}

TEST_F(Challenges, AChestScoresByKindAndSize) {
    ChestChallenge challenge;
    // Each row holds the points for opening and then for merging. The values differ from row to
    // row, so a result shows which row was read: 4 is the fourth row opened, 18 the eighth merged.
    challenge.chestChallengePointTable = {{1, 0}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}, {7, 17}, {8, 18}};
    const auto opened = [&](const std::string& mergeType, int rank) {
        const Ref<Chest> chest = Make<Chest>(mergeType, rank);
        ChallengePassChallengeParameters opening;
        opening.openedChest = chest;
        return challenge.TryCompleteChallenge(opening);
    };

    EXPECT_EQ(opened("adchest", 2), 1);
    EXPECT_EQ(opened("dailychest", 1), 2);
    EXPECT_EQ(opened("forestchest", 2), 4);
    EXPECT_EQ(opened("worldchest", 1), 6);
    EXPECT_EQ(challenge.TryCompleteChallenge(MergeOf(Make<Chest>("worldchest", 4))), 18);
    // The 0 in the first row means that merging this chest does not count, so the result is empty
    // and not 0.
    EXPECT_EQ(challenge.TryCompleteChallenge(MergeOf(Make<Chest>("adchest", 1))), std::nullopt);
    EXPECT_EQ(challenge.TryCompleteChallenge(MergeOf(Make<GridItem>("twig", 1))), std::nullopt);
    EXPECT_EQ(challenge.TryCompleteChallenge({}), std::nullopt);
}

TEST_F(Challenges, EachChallengeAddsAndAnnouncesItsPointsWhileThePassRuns) {
    MergeChallenge merges;
    merges.mergeChallengePointTable.chestComponentents = {5};
    ChestChallenge chests;
    chests.chestChallengePointTable.adChest.merge = 20;
    // One merged chest satisfies both challenges. They are asked in this order, which is why 5 is
    // announced before 20.
    data.challengeComponents = {&merges, &chests};
    std::vector<int> announced;
    ChallengePassPoint::ChallengePassPointCreatedEvent.Add(
        &listener, [&](const auto& point) { announced.push_back(point->points); });
    const ChallengePassChallengeParameters merge = MergeOf(Make<Chest>("adchest", 1));

    EXPECT_FALSE(progress->TryUpdateProgress({}));
    EXPECT_TRUE(progress->TryUpdateProgress(merge));
    // After 31 days the same merge is refused and nothing more is announced. The 25 points scored
    // before remain, a quarter of the 100 that the row needs.
    clock.Advance(TimeSpan::FromDays(31));
    EXPECT_FALSE(progress->TryUpdateProgress(merge));

    EXPECT_THAT(announced, ElementsAre(5, 20));
    EXPECT_EQ(progress->CurrentProgression(), 0.25F);
}

TEST_F(Challenges, ACollectionGainsOneLevelAtMost) {
    const auto afterCollecting = [&](int points) {
        ChallengePassLogic::CollectChallengePassPoint(*progress, points);
        return std::pair(progress->currentLevel, progress->currentPoints);
    };
    // 250 points pay for one level and leave 150, although that would cover the next one too.
    // Collecting 0 is enough to take the second step, to level 2 with 50 left.
    EXPECT_EQ(afterCollecting(250), std::pair(1, 150));
    EXPECT_EQ(afterCollecting(0), std::pair(2, 50));
    // The table has two rows, so at level 2 points still pile up but the level stays. Progress
    // then reads as full, not as 550 / 100.
    EXPECT_EQ(afterCollecting(500), std::pair(2, 550));
    EXPECT_EQ(progress->totalPointsGained, 750);
    EXPECT_EQ(progress->CurrentProgression(), 1);
}

TEST_F(Challenges, TheTwoTracksUnlockAndPayApart) {
    const Ptr<const GridItemData> twig = Make<GridItem>("twig", 1)->componentData;
    ChallengePassRewardRow& row = table.rewardRows[0];
    row.energyGained = 5.5F;
    row.freeRewards =
        MakeRef<ChallengePassReward>(ChallengePassReward{{Amount(Gem, 1), Amount(Silver, 1)}, {twig}, {}});
    row.premiumReward = MakeRef<ChallengePassReward>(
        ChallengePassReward{{}, {}, {{CustomChallengePassRewardType::INFINITE_ENERGY, 30}}});
    // The gem from the free reward completes this mission, whose own reward adds ten more: 1 + 10
    // = 11.
    Edit(Watch(MissionType::EarnResource, 0, 1)->Description()).MissionReward.ResourceRewards = {Amount(Gem, 10)};
    const float energy = work().CurrentEnergy();
    EXPECT_EQ(StatusOf(row.freeRewards), RewardStatus::Locked);

    ChallengePassLogic::CollectChallengePassPoint(*progress, 100);
    Redeem(row.freeRewards);
    EXPECT_EQ(StatusOf(row.freeRewards), RewardStatus::Redeemed);
    // The row has been reached, but the premium side stays locked until canRedeemPremium is set.
    EXPECT_EQ(StatusOf(row.premiumReward), RewardStatus::Locked);
    EXPECT_EQ(Held(Gem), 11);
    // Items are not placed on the board directly; they arrive inside a bubble.
    EXPECT_THAT(grid().bubbles.at(0)->itemsInBubble, ElementsAre(twig));

    progress->canRedeemPremium = true;
    EXPECT_EQ(StatusOf(row.premiumReward), RewardStatus::Unlocked);
    Redeem(row.premiumReward);
    EXPECT_EQ(StatusOf(row.premiumReward), RewardStatus::Redeemed);
    EXPECT_TRUE(work().HasInifniteEnergy());
    // The 30 in the reward is in minutes, and the effect is already over when they have passed
    // exactly.
    clock.Advance(TimeSpan::FromMinutes(30));
    EXPECT_FALSE(work().HasInifniteEnergy());
    // Two rewards of the row were redeemed, yet its 5.5 energy was paid once.
    EXPECT_EQ(work().CurrentEnergy(), energy + 5.5F);
}

} // namespace
} // namespace Velmor
