/*
 * Tests the cycle of regular missions: unlock, progress, completion, payment and the unlocking of
 * what follows. A test writes its designs, calls Unlock to make those without open requirements
 * active, and then reports progress. Claiming a report pays the completed missions and repeats for
 * whatever the payment completes or unlocks. The container also gathers lists of changes for the
 * server, which several tests read.
 */
#include "engine/state/craft/RecipeInventory.h"
#include "tests/engine/missions/MissionTest.h"

namespace Velmor {
namespace {

using namespace MissionLogic;
using namespace TestResource;
using testing::ElementsAre;
using testing::IsEmpty;

using Missions = MissionTest;

TEST_F(Missions, AReportReachesMissionsOfItsTargetOrOfNone) {
    Daily(1, MissionType::EarnResource, Iron, 5);
    Mission(2, MissionType::EarnResource, Iron, 5);
    Mission(3, MissionType::EarnResource, 0, 5);
    Mission(4, MissionType::EarnResource, MagePaper, 5);
    Mission(5, MissionType::SpendResource, Iron, 5);
    missions().ResetDailyMissions({MissionDescription::GetInstance(1)}, Start.AddHours(1), true);
    Unlock();
    // Unlocking filled the lists too, and the check below should see only what the reports
    // changed.
    missions().ClearServerLists();

    EXPECT_THAT(UpdateAddMissions(missions(), 4, MissionType::EarnResource, Iron), IsEmpty());
    // A report without a target reaches mission 3 alone, which goes from 4 to 5 and is complete.
    EXPECT_THAT(UpdateAddMissions(missions(), 1, MissionType::EarnResource, 0), ElementsAre(3));
    // Mission 3 was already complete and is returned again. Regular missions come before the daily
    // one.
    EXPECT_THAT(UpdateAddMissions(missions(), 2, MissionType::EarnResource, Iron), ElementsAre(2, 3, 1));
    // Values may pass the goal of 5: missions 2 and 1 got 4 + 2, mission 3 got 4 + 1 + 2.
    EXPECT_THAT(Select(missions().allActiveMissions(), &ActiveMission::CurrentValue), ElementsAre(6, 7, 0, 0, 6));
    EXPECT_THAT(Select(missions().serverUpdatedMissions, &ActiveMission::MissionDescriptionId), ElementsAre(2, 3, 1));

    // Setting can lower a value: 6 falls to 4, below the goal, so nothing is complete any more.
    EXPECT_THAT(UpdateSetMissions(missions(), 4, MissionType::EarnResource, Iron), IsEmpty());
    clock.Advance(TimeSpan::FromHours(2));
    // The daily mission expired an hour ago and is passed over here, while adding to it directly
    // throws.
    EXPECT_THAT(CompleteMissions(missions(), MissionType::EarnResource, Iron), ElementsAre(2, 3));
    EXPECT_THROW_WITH(missions()[1]->AddValue(1), ArgumentException, "Mission \"EarnResource\" has expired!");
    EXPECT_EQ(missions()[1]->CurrentValue, 4);
}

TEST_F(Missions, AClaimPaysEveryKindOfReward) {
    const auto elixir = CraftRecipe::GetInstance(Elixir);
    // The elixir recipe is listed twice, and the repeat must not upset the claim.
    Mission(1, MissionType::MergeItem).MissionReward = {0, {Amount(Silver, 50)}, {acorn, acorn}, {elixir, elixir}, 25};
    const Ref<ActiveMission> earned = Watch(MissionType::EarnResource, Silver);
    // The highest Id comes first, so the new bubble's 8 shows that it follows the highest Id, not
    // the last one.
    grid().bubbles = {GridItemBubble::InstantiateNew(7, {acorn}), GridItemBubble::InstantiateNew(3, {acorn})};
    // Leaves room for just 20 of the 50 silver. The holding stops at 100,000, but the mission is
    // credited with the full 50.
    Give(Silver, 100'000 - 20);
    const float energy = work().CurrentEnergy();
    Unlock();

    Do(MissionType::MergeItem);

    EXPECT_EQ(Held(Silver), 100'000);
    EXPECT_EQ(earned->CurrentValue, 50);
    EXPECT_EQ(work().CurrentEnergy(), energy + 25);
    EXPECT_TRUE(save->craftSaveData->recipeInventory->GetRecord(elixir));
    ASSERT_EQ(grid().bubbles.size(), 3);
    EXPECT_EQ(grid().bubbles.back()->BubbleId, 8);
    EXPECT_THAT(grid().bubbles.back()->itemsInBubble, ElementsAre(acorn, acorn));
    EXPECT_THAT(Completed(), ElementsAre(1));
}

TEST_F(Missions, AClaimFollowsTheChainOfWhatItCompletesAndUnlocks) {
    MissionDescription& first = Mission(1, MissionType::MergeItem);
    first.MissionReward.ResourceRewards = {Amount(Silver, 30), Amount(Gem, 30)};
    MissionDescription& byPayment = Mission(2, MissionType::EarnResource, 0, 30);
    byPayment.MissionReward.ResourceRewards = {Amount(Gem, 1)};
    // Unlocked by missions 1 and 2 and met by the player's level at once, so it is paid in the
    // same claim.
    MissionDescription& alreadyDone = Mission(3, MissionType::PlayerLevelReached);
    alreadyDone.MissionUnlockRequirementIds = {1, 2};
    alreadyDone.Retroactive = true;
    // Not retroactive: it starts at 0 although the level is already reached, and so keeps mission
    // 5 locked.
    Mission(4, MissionType::PlayerLevelReached).MissionUnlockRequirementIds = {3};
    Mission(5, MissionType::MergeItem).MissionUnlockRequirementIds = {3, 4};
    Unlock();
    EXPECT_THAT(Active(), ElementsAre(1, 2));

    // The second report finds mission 1 already complete, and its reward is still paid once.
    const auto paid =
        MissionReport(missions()).Add(1, MissionType::MergeItem).Add(1, MissionType::MergeItem).Claim(claim());

    EXPECT_THAT(paid, ElementsAre(&first.MissionReward, &byPayment.MissionReward, &alreadyDone.MissionReward));
    EXPECT_EQ(missions().serverMissionRewards, paid);
    // The 30 gems of mission 1 plus the 1 of mission 2, which that payment completed.
    EXPECT_EQ(Held(Gem), 31);
    EXPECT_THAT(Active(), ElementsAre(4));
    EXPECT_EQ(missions()[4]->CurrentValue, 0);
}

TEST_F(Missions, PointlessMissionsAreCompletedUnpaidAndUnannounced) {
    Mission(1, MissionType::MergeItem);
    Mission(2, MissionType::MergeHarvest).MissionAutoSkipIds = {1};
    MissionDescription& follower = Mission(3, MissionType::MergeHarvest);
    follower.MissionUnlockRequirementIds = {2};
    follower.MissionAutoSkipIds = {1};
    follower.MissionReward.ResourceRewards = {Amount(Gem, 9)};
    Mission(4, MissionType::MergeHarvest).MissionUnlockRequirementIds = {3};
    Unlock();
    // The listeners are added after Unlock, so the missions it activates are not recorded.
    std::vector<std::string> events;
    MissionContainer::OnMissionCompleted.Add(&listener,
                                             [&](auto mission) { events.push_back(Format("done {0}", mission->Id)); });
    MissionContainer::OnMissionsAdded.Add(
        &listener, [&](const auto& added) { events.push_back(Format("new {0}", added.at(0)->MissionDescriptionId)); });

    // Completing mission 1 makes 2 pointless. That unlocks 3, which is pointless too, and so 4
    // becomes the next real mission.
    Do(MissionType::MergeItem);

    EXPECT_THAT(events, ElementsAre("done 1", "new 4"));
    EXPECT_THAT(Completed(), ElementsAre(1, 2, 3));
    EXPECT_THAT(Select(missions().serverNewCompletedMissions, &MissionContainer::Completion::skipped),
                ElementsAre(false, true, true));
    EXPECT_EQ(Held(Gem), 0);
}

TEST_F(Missions, AReportDropsMissionsThatAClaimInBetweenHasConsumed) {
    Mission(1, MissionType::MergeHarvest).MissionReward.ResourceRewards = {Amount(Gem, 2)};
    Unlock();
    MissionReport outer(missions());
    // Leaves mission 1 complete but unclaimed in this report while another report claims it.
    outer.Add(1, MissionType::MergeHarvest);

    Do(MissionType::MergeHarvest);

    // The Id it remembers is no longer active. It must be dropped quietly, not paid twice or
    // looked up.
    EXPECT_THAT(outer.Claim(claim()), IsEmpty());
    EXPECT_EQ(Held(Gem), 2);
}

TEST_F(Missions, OnlyActiveAndCompleteMissionsCanBeConsumed) {
    Mission(1, MissionType::MergeItem);
    Unlock();

    EXPECT_THROW_WITH(ClaimMissionRewards(missions(), {1}, claim()), ArgumentException,
                      "Tried to get rewards for uncompleted active mission. MissionDescriptionId = 1");
    missions()[1]->SetMissionComplete(true);
    // The first 1 consumes the mission, so the second finds no such key.
    EXPECT_THROW(ClaimMissionRewards(missions(), {1, 1}, claim()), KeyNotFoundException);
}

TEST_F(Missions, JoiningAnAllianceAndSkippingRewardsPayNothing) {
    Mission(1, MissionType::JoinMultiplayerAlliance, 1).MissionReward.ResourceRewards = {Amount(Gem, 9)};
    Mission(2, MissionType::MergeItem).MissionReward.ResourceRewards = {Amount(Gem, 9)};
    Mission(3, MissionType::MergeHarvest).MissionUnlockRequirementIds = {1};
    Unlock();
    EXPECT_THAT(GetUnlockedMissions(missions(), missions()[1]), ElementsAre(MissionDescription::GetInstance(3)));

    CompleteAllianceJoinMission(missions());
    // Mission 3 is not active yet, though its requirement is met. The next claim adds it.
    EXPECT_THAT(Active(), ElementsAre(2));

    // Skipping the rewards still consumes mission 2 and unlocks what is open.
    ClaimMissionRewards_SkipRewards(missions(), CompleteMissions(missions(), MissionType::MergeItem, 0));
    EXPECT_THAT(Active(), ElementsAre(3));
    EXPECT_THAT(Completed(), ElementsAre(1, 2));
    EXPECT_EQ(Held(Gem), 0);
}

TEST_F(Missions, TheServerHearsOnlyOfRemovedMissionsThatItHasStored) {
    Mission(1, MissionType::MergeItem);
    Mission(2, MissionType::MergeItem);
    Unlock();
    const Ref<ActiveMission> stored = missions()[2];
    // A set Id marks the mission as stored. Mission 1 has none, so its removal is not reported.
    stored->Id = 77;

    Do(MissionType::MergeItem);

    EXPECT_THAT(missions().serverDeletedMissions, ElementsAre(stored));
    // Missions that were updated and then removed in one claim must not stay in the update list.
    EXPECT_THAT(missions().serverUpdatedMissions, IsEmpty());
    // Asking by type still answers true after both missions of that type have gone.
    EXPECT_TRUE(missions().ContainsKey(MissionType::MergeItem));
    EXPECT_FALSE(missions().Remove(2));
}

TEST_F(Missions, RegularAndDailyMissionsAreKeptApartAndSurviveARestart) {
    const Ptr<const MissionDescription> regular = &Mission(1, MissionType::MergeItem, 0, 3);
    const Ptr<const MissionDescription> daily = &Daily(2, MissionType::MergeItem, 0, 3);
    Mission(3, MissionType::MergeHarvest);
    EXPECT_THROW_WITH(missions().AddMissions({daily}, Start, true), ArgumentException,
                      "Cannot add daily mission as normal mission!");
    EXPECT_THROW_WITH(missions().ResetDailyMissions({regular}, Start, true), ArgumentException,
                      "Tried to add non-daily mission mission_1 as a daily mission!");
    missions().ResetDailyMissions({daily}, Start.AddHours(1), true);
    Unlock();
    Do(MissionType::MergeItem);
    Do(MissionType::MergeHarvest);

    Reload();

    EXPECT_THAT(Completed(), ElementsAre(3));
    // Both missions had 1 of 3 before the reload, so adding 2 completes them only if that progress
    // was saved.
    EXPECT_THAT(UpdateAddMissions(missions(), 2, MissionType::MergeItem, 0), ElementsAre(1, 2));
    EXPECT_EQ(missions()[2]->ExpirationTime, Start.AddHours(1));
}

} // namespace
} // namespace Velmor
