/*
 * Checks how experience, prestige and login change a save that SaveTest provides. The tests add or
 * edit design data first, run one piece of logic on the save, and then read player, energy, grid,
 * inventory and missions to see what it did. Design has to be in place before the logic runs,
 * since rewards, missions and discovery pieces are looked up there.
 */
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/grid/GridData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/player/LevelUpReward.h"
#include "engine/logic/player/LoginLogic.h"
#include "engine/logic/player/PlayerLogic.h"
#include "engine/logic/player/PrestigeLogic.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/SaveTest.h"
#include "tests/support/engine/ShopDesign.h"

namespace Velmor {
namespace {

using namespace TestResource;
using testing::ElementsAre;

class PlayerLogicTest : public SaveTest {
protected:
    // Goes through PlayerLogic, so rewards are paid and the ids of completed missions come back.
    // Calling AddExperience on the player itself returns a number instead.
    MissionIds Gain(int experience) const {
        return PlayerLogic::AddExperience(Amount(Experience, experience), player(), missions(),
                                          LevelUpRewardParameters(*save));
    }

    // The level serves as design id and as Level. The returned reference is to the stored design,
    // so a test can fill in rewards afterwards.
    static LevelUpReward& AddReward(int level) {
        return AddDesign<LevelUpReward>(level, Format("level{0}", level),
                                        [level](LevelUpReward& reward) { reward.Level = level; });
    }
};

TEST_F(PlayerLogicTest, ExperienceCarriesOverUpToTheHighestLevel) {
    std::vector<int> levels;
    PlayerData::OnLevelUp.Add(&listener, [&](int level) { levels.push_back(level); });
    // Energy drops to 70 so that the refill on level-up can be seen. The 99 points that follow
    // stop one short of level 2 and leave it at 70.
    work().UseEnergy(30);
    Gain(99);
    EXPECT_EQ(player().GetExperienceToNextLevel(), 1);
    EXPECT_EQ(work().CurrentEnergy(), 70);

    // 99 + 241 = 340 points pay for three levels and leave 40 as progress. The listener hears each
    // level passed, not just the last.
    Gain(241);
    EXPECT_THAT(levels, ElementsAre(2, 3, 4));
    EXPECT_EQ(player().experienceProgress, 40);
    EXPECT_EQ(work().CurrentEnergy(), 100);

    // INT_MAX must not overflow the 40 points already held. It yields the 2 levels that remain,
    // after which further points yield 0.
    EXPECT_EQ(player().AddExperience(INT_MAX), 2);
    EXPECT_EQ(player().AddExperience(10), 0);
    EXPECT_EQ(player().GetExperienceToNextLevel(), 99999);
}

TEST_F(PlayerLogicTest, OnlyTheLastLevelPaysAndItsRecipesCompleteMissions) {
    // Level 2 is passed on the way to 3, so its gem must not be paid: the test expects 5 gems, not
    // 6.
    AddReward(2).ResourceRewards = {Amount(Gem, 1)};
    LevelUpReward& third = AddReward(3);
    third.ResourceRewards = {Amount(Gem, 5)};
    third.GridItemRewards = {GridItemData::GetInstance(TestItem::Seed), GridItemData::GetInstance(TestItem::Box)};
    // The same recipe is listed twice, yet the recipe inventory ends with one record.
    third.UnlockedRecipes = {CraftRecipe::GetInstance(Ring), CraftRecipe::GetInstance(Ring)};
    third.ExtraEnergy = 15;
    const int learn = Watch(MissionType::UnlockAnyRecipeThatContainsMaterial, Iron, 1)->MissionDescriptionId;
    const int reach = Watch(MissionType::PlayerLevelReached, 0, 3)->MissionDescriptionId;
    const Ref<ActiveMission> earn = Watch(MissionType::EarnResource, Gem);

    EXPECT_THAT(Gain(200), ElementsAre(learn, reach));
    EXPECT_EQ(Held(Gem), 5);
    // Gems from a level-up do not count towards an EarnResource mission.
    EXPECT_EQ(earn->CurrentValue, 0);
    // The extra 15 comes on top of the refill to 100, so energy may exceed its usual maximum here.
    EXPECT_EQ(work().CurrentEnergy(), 115);
    EXPECT_EQ(grid().bubbles.at(0)->itemsInBubble, third.GridItemRewards);
    EXPECT_EQ(save->craftSaveData->recipeInventory->GetRecordsCount(), 1);
}

TEST_F(PlayerLogicTest, FurnitureRaisesPrestigeThroughItsThresholds) {
    const auto table = Cast<ShopObjectBuyable>(Buyable::GetInstance(TestShop::OfferOf(TestShop::Table)));
    PrestigeLogic::AddPrestigeExperience(player(), table);
    EXPECT_EQ(PrestigeLogic::GetPrestigeExperience(player()), 7);

    // Thresholds lie at 10, 30 and 60: 9 is still level 0 and 10 is level 1. Above the last
    // threshold the level stays at 3, even for INT_MAX.
    for (const auto& [prestige, level] : {std::pair{9, 0}, {10, 1}, {29, 1}, {30, 2}, {60, 3}, {INT_MAX, 3}}) {
        player().prestigeExperience = prestige;
        EXPECT_EQ(PrestigeLogic::GetPrestigeLevel(player()), level) << prestige;
    }
}

using LoginLogicTest = SaveTest;

TEST_F(LoginLogicTest, AMissionThatTheDesignHasGainedIsStarted) {
    // The design is added after the save was made, so the save has no such mission until
    // UnlockMissions compares the two.
    AddDesign<MissionDescription>(5, "new").MissionType = MissionType::MergeItem;
    LoginLogic::UnlockMissions(missions(), claim());
    EXPECT_THAT(Select(missions().serverUpdatedMissions, &ActiveMission::MissionDescriptionId), ElementsAre(5));
}

TEST_F(LoginLogicTest, MissingKeepsakesOfUnlockedNeighboursArePaidUnlessTheBookLeavesThemOut) {
    const Ptr<const TrustCharacterData> met = &AddDesign<TrustCharacterData>(1, "met");
    const Ptr<const TrustCharacterData> stranger = &AddDesign<TrustCharacterData>(2, "stranger");
    // Pieces 501 to 504 belong to the unlocked character and 505 to the other. With 501 already
    // discovered and 503 on the blacklist, 502 and 504 are left to pay, 20 silver together.
    for (int id = 501; id <= 505; ++id) {
        AddDesign<TrustCharacterComponentData>(id, Format("keepsake{0}", id), [&](TrustCharacterComponentData& piece) {
            piece.rank = id - 500;
            piece.trustCharacter = id == 505 ? stranger : met;
        });
    }
    DiscoveryBook& book = *grid().discoveryBook;
    book.SetDiscovered(GridItemData::GetInstance(501));
    Edit(DiscoveryBookData::instance).gridItemBlacklist = {503};
    const UnlockedTrustCharacters unlocked{MakeRef<UnlockedTrustCharacter>(met)};

    EXPECT_EQ(LoginLogic::UpdateTrustCharacterChains(book, unlocked, inventory(), missions(), claim()),
              Amount(Silver, 20));
    EXPECT_THAT(book.discoveryBookDict.Keys(), ElementsAre(501, 502, 504));
    // The first call entered the paid pieces in the book, so a repeat finds nothing and the silver
    // stays at 20.
    EXPECT_FALSE(LoginLogic::UpdateTrustCharacterChains(book, unlocked, inventory(), missions(), claim()));
    EXPECT_EQ(Held(Silver), 20);
}

TEST_F(LoginLogicTest, TheComponentsOfAMansionsChainArePaidOnce) {
    // Grid, book and inventory are fetched on every call, so the lambda also works on the save
    // that StartAgain sets up.
    const auto repair = [this] {
        return LoginLogic::UpdateHouseComponentData(grid().gridTileItems.Values(), *grid().discoveryBook, inventory(),
                                                    missions(), claim());
    };
    EXPECT_FALSE(repair());
    // The starter board is edited before StartAgain so that the new game begins with the manor.
    // Without one on the board, the call above had nothing to pay.
    Edit(GridData::instance).starterGridItems = {{{4, 4}, TestItem::Manor}};
    StartAgain();
    EXPECT_EQ(repair(), Amount(Silver, 10));
    EXPECT_THAT(grid().discoveryBook->discoveryBookDict,
                ElementsAre(testing::Pair(TestItem::Plank, DiscoveryBookIndexState::Redeemed)));
}

} // namespace
} // namespace Velmor
