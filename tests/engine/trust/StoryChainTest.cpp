/*
 * Drives trust characters through levels and stories against the state in the save. A story starts
 * once a regular's progress meets the level's requirement, takes goods for its suborders in
 * whichever order they are served, and raises the level when finished, which is refused while
 * goods are outstanding. The customers' state holds the one running story, the regular carries a
 * flag for it, and watched missions follow the start and the new level.
 */
#include "engine/base/StateEvent.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "tests/engine/trust/TrustTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using namespace CustomerLogic;
using testing::ElementsAre;

using TrustCharacterTest = TrustTest;

class StoryChainTest : public TrustTest {
protected:
    // Ada has 30 more than the 100 needed and Bo exactly enough, so both can start. The potions
    // cover a story's single potion with one to spare; tomes are left out, so a test has to give
    // them to serve the second suborder.
    StoryChainTest() {
        Regular(Ada).trustProgress = 130;
        Regular(Bo).trustProgress = 100;
        Give(Potion, 2);
    }

    void Begin(int id) const { StartStoryChain(id, customers(), characters(), missions(), claim()); }
    // True when the call completes the whole story, false when goods are still outstanding.
    bool Serve(int index) const { return CompleteStorySubOrder(index, customers(), inventory(), missions(), claim()); }
    void Finish() const { FinishStoryChain(customers(), characters(), missions(), claim()); }
};

TEST_F(TrustCharacterTest, TheTopLevelHasNoRequirementAndNothingLeftToMeet) {
    UnlockedTrustCharacter& ada = Regular(Ada);
    ada.trustLevel = 2;
    EXPECT_EQ(ada.CurrentLevelRequirement().requiredExperience, 200);
    EXPECT_FALSE(ada.IsMaxTrustProgress());

    // The two requirements belong to levels 1 and 2, so level 3 is the top and has no entry to
    // look up.
    ada.trustLevel = 3;
    EXPECT_THROW(ada.CurrentLevelRequirement(), ArgumentOutOfRangeException);
    EXPECT_TRUE(ada.IsMaxTrustProgress());
    EXPECT_TRUE(ada.ExternalLevelDependenciesFulfilled({}));
    EXPECT_FALSE(CanStartStoryChain(ada, characters()));
}

TEST_F(TrustCharacterTest, EveryDependencyNeedsItsCharacterAtItsLevel) {
    const auto fulfilled = [&](std::vector<TrustLevelDependency> dependencies) {
        EditRegular(Ada).levelRequirements[0].levelDependencies = std::move(dependencies);
        return Regular(Ada).ExternalLevelDependenciesFulfilled(characters());
    };
    EXPECT_TRUE(fulfilled({{Bo, 1}}));
    EXPECT_FALSE(fulfilled({{Bo, 2}}));
    // A character missing from the list counts as unmet, even beside a dependency that holds.
    EXPECT_FALSE(fulfilled({{Bo, 1}, {799, 1}}));
}

TEST_F(TrustCharacterTest, ARunningUnlockMissionNamesTheNextCharacter) {
    EXPECT_FALSE(TrustCharacterData::GetNextUnlockableTrustCharacter(missions()));
    const Ptr<const MissionDescription> mission = Watch(MissionType::TrustCharacterUnlock)->Description();
    EXPECT_THROW_WITH(TrustCharacterData::GetTrustCharacterByMission(mission), ArgumentException,
                      "Can't find TrustCharacter unlocked by " + mission->ToString());

    EditRegular(Bo).unlockWithMission = mission;
    EXPECT_EQ(TrustCharacterData::GetTrustCharacterByMission(mission)->Id, Bo);
    EXPECT_EQ(TrustCharacterData::GetNextUnlockableTrustCharacter(missions())->Id, Bo);
    MissionReport(missions()).Complete(MissionType::TrustCharacterUnlock).Claim(claim());
    EXPECT_FALSE(TrustCharacterData::GetNextUnlockableTrustCharacter(missions()));
}

TEST_F(TrustCharacterTest, AStoryRegisteredAgainMovesToTheEndOfItsCharactersList) {
    const Ptr<const StoryChainData> first = StoryChainData::GetInstance(Ada);
    const StoryChainData& second = AddDesign<StoryChainData>(
        703, "sequel", [&](StoryChainData& story) { story.trustCharacter = first->trustCharacter; });

    // Before this call the list is first, second. Registering first again moves it behind second
    // without reporting a duplicate.
    first->AddToBaseData([] { ADD_FAILURE() << "reported as a duplicate"; });
    EXPECT_THAT(StoryChainData::TrustCharacterGroupedStoryChainData.At(Ada), ElementsAre(&second, first));
    EXPECT_EQ(Regular(Ada).CurrentStoryChain(), first);
}

TEST_F(StoryChainTest, AStoryRaisesTheLevelAndCarriesTheSurplusOver) {
    const auto started = Watch(MissionType::TrustStartStoryOrder, Ada);
    const auto reached = Watch(MissionType::TrustLevelReached, Ada);
    std::vector<int> announced;
    OnTrustCharLevelUp.Add(&listener, [&](const auto& character) { announced.push_back(character->trustLevel); });
    // The level-up reaches the listener even with this switch off.
    const ScopedValue eventsOff(CallEventState::CallEvents, false);
    Give(Tome, 2);

    Begin(Ada);
    EXPECT_FALSE(Serve(1));
    Reload();
    EXPECT_THROW_WITH(Finish(), InvalidOperationException, "criteria has not been fulfilled!");
    EXPECT_TRUE(Serve(0));
    // A fully served story refuses with its own message; one that is still open complains of the
    // suborder instead.
    EXPECT_THROW_WITH(Serve(0), InvalidOperationException, "story order already completed!");
    Finish();

    EXPECT_THAT(announced, ElementsAre(2));
    // 130 - 100 = 30 carries over to level 2.
    EXPECT_EQ(Regular(Ada).trustProgress, 30);
    EXPECT_FALSE(Regular(Ada).storyChainInProgress || customers().currentStoryChain);
    EXPECT_THAT(customers().previousTrustCharactersToday, ElementsAre(Ada));
    EXPECT_EQ(Held(Tome), 0);
    // The values are looked up by id, as the handles were taken before Reload. The second one is
    // the level reached, 2, and not the number of rises.
    EXPECT_EQ(missions()[started->MissionDescriptionId]->CurrentValue, 1);
    EXPECT_EQ(missions()[reached->MissionDescriptionId]->CurrentValue, 2);
}

TEST_F(StoryChainTest, ASubOrderTakesItsGoodsOnlyOnce) {
    Begin(Ada);
    EXPECT_TRUE(CanCompleteStorySubOrder(0, customers(), inventory()));
    Serve(0);
    // Suborder 0 is already served, though a potion is left, and suborder 1 lacks its tomes.
    for (const int index : {0, 1}) {
        EXPECT_FALSE(CanCompleteStorySubOrder(index, customers(), inventory()));
        EXPECT_THROW_WITH(Serve(index), InvalidOperationException, "Can not complete specified SubOrder!");
    }
    EXPECT_THROW(Serve(2), ArgumentOutOfRangeException);
    EXPECT_EQ(Held(Potion), 1);
}

TEST_F(StoryChainTest, ANewStoryDropsTheRunningOne) {
    Begin(Ada);
    Begin(Bo);
    EXPECT_EQ(customers().currentStoryChain->storyChain->Id, Bo);
    // Ada's progress is kept when the story is dropped, so it can start again at once.
    EXPECT_TRUE(CanStartStoryChain(Regular(Ada), characters()));
    EXPECT_FALSE(CanStartStoryChain(Regular(Bo), characters()));
}

TEST_F(StoryChainTest, AStartThatFailsLeavesTheRunningStory) {
    Begin(Ada);
    Regular(Bo).trustProgress = 99;
    EXPECT_THROW_WITH(Begin(799), InvalidOperationException, "Trust character with ID 799 is not in list");
    EXPECT_THROW_WITH(Begin(Bo), InvalidOperationException, "function for trust character bo failed");

    // Progress now meets level 2's 200, so the start gets as far as the search for a story, and Bo
    // has one for level 1 alone.
    Regular(Bo).trustLevel = 2;
    Regular(Bo).trustProgress = 200;
    EXPECT_THROW_WITH(Begin(Bo), InvalidOperationException, "no matching element");
    EXPECT_EQ(customers().currentStoryChain->storyChain->Id, Ada);
    EXPECT_TRUE(Regular(Ada).storyChainInProgress);
}

TEST_F(StoryChainTest, AStoryWithoutGoodsEndsAtOnceAndNotesTheDayOnlyOnce) {
    // With no suborders there is nothing to serve, so Finish succeeds right after Begin.
    Edit(StoryChainData::GetInstance(Ada)).subOrders.clear();
    customers().previousTrustCharactersToday = {Ada};
    Begin(Ada);
    Finish();
    EXPECT_EQ(Regular(Ada).trustLevel, 2);
    EXPECT_THAT(customers().previousTrustCharactersToday, ElementsAre(Ada));
}

} // namespace
} // namespace Velmor
