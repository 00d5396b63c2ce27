/*
 * Checks what a new save contains before the player has done anything: resources, slots, missions,
 * board and avatar. The starter save is built from the design data at the moment of StartAgain, so
 * tests first add or edit designs, call it and then look at the sections. The last test covers
 * which save is current when two exist, a state shared by the static Instance methods.
 */
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/data/board/grid/GridData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/save/ProductionSaveData.h"
#include "engine/save/StarterSaveData.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/customers/HaggleManager.h"
#include "engine/state/player/PlayerAvatar.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

using namespace TestItem;
using testing::ElementsAre;

class StarterSaveTest : public SaveTest {
protected:
    // The entry is returned by reference, so a test can go on to set further fields on it.
    static AvatarPart& AddPart(int id, AvatarPartType type) {
        return AddDesign<AvatarPart>(id, Format("part{0}", id), [type](AvatarPart& part) { part.partType = type; });
    }
};

TEST_F(StarterSaveTest, ANewPlayerIsRestedAndOwnsNothing) {
    AddDesign<MissionDescription>(1, "first").MissionType = MissionType::MergeItem;
    // The second mission waits for the first, so a new player has just mission 1 active.
    AddDesign<MissionDescription>(2, "second").MissionUnlockRequirementIds = {1};
    StartAgain();

    EXPECT_EQ(player().playerLevel, 1);
    EXPECT_EQ(work().energy, 100);
    EXPECT_EQ(save->customerSaveData->haggleManager->haggleEnergy, 100);
    // Materials and currencies have a record even at 0, while crafted goods such as the potion
    // have none yet.
    EXPECT_THAT(
        Select(inventory().resourceRecords, [](const auto& record) { return record->resource->Name; }),
        ElementsAre("silver", "gem", "experience", "expansionorb", "blueprint", "alchemyherbs", "iron", "magepaper"));
    EXPECT_EQ(Sum(inventory().resourceRecords, &ResourceRecord::GetAmount), 0);
    EXPECT_EQ(inventory().resourceLimitContainer->AlchemyMaxAmount(), 15);
    EXPECT_THAT(Select(save->craftSaveData->craftSlots, &CraftSlot::Id), ElementsAre(1, 2));
    EXPECT_THAT(Select(missions().allActiveMissions(), &ActiveMission::MissionDescriptionId), ElementsAre(1));
    // With no avatar parts in the design there is nothing to wear, and the avatar stays empty.
    EXPECT_FALSE(save->playerAvatarSaveData->playerAvatar);
}

TEST_F(StarterSaveTest, OnlyItemsInTheOpenAreOnTheBoard) {
    AddDesign<LockedArea>(1, "fenced").gridTiles = {GridTile::GetTile(1, 0)};
    CloudArea& cloud = AddDesign<CloudArea>(1, "cloud");
    cloud.gridTiles = {GridTile::GetTile(2, 0)};
    cloud.startAccessible = true;
    GridData& layout = Edit(GridData::instance);
    layout.starterBlockedTiles = {GridTile::GetTile(3, 0)};
    layout.starterGridItems = {{{0, 0}, Seed}, {{1, 0}, Rock}, {{2, 0}, Coin}, {{3, 0}, Box}, {{5, 5}, Manor}};
    StartAgain();

    // Ids follow the layout and count the items kept back, so the manor is 4. The coin is held
    // back although its cloud area starts accessible. One tile for the seed and four for the manor
    // make the 5 below.
    EXPECT_THAT(Select(grid().DistinctGridItems(), &GridItem::Id), ElementsAre(0, 4));
    EXPECT_EQ(grid().gridTileItems.size(), 5U);
    EXPECT_THAT(grid().discoveryBook->discoveryBookDict.Keys(), ElementsAre(Seed));
    EXPECT_FALSE(grid().lockedAreas.at(0)->isAccessible);
    EXPECT_TRUE(grid().cloudAreas.at(0)->isAccessible);

    // Emptied tiles and clouds would be filled again if the starter data were applied twice. A
    // save that has been played must come through the call unchanged.
    grid().gridTileItems.clear();
    grid().cloudAreas.clear();
    work().UseEnergy(5);
    const std::string played = JsonOf(save);
    StarterSaveData::SetStarterPlayerData(*save);
    EXPECT_EQ(JsonOf(save), played);

    // An item placed where the board has no tile stops the start with an error instead of being
    // dropped.
    layout.starterGridItems = {{{20, 20}, Seed}};
    EXPECT_THROW_WITH(StartAgain(), InvalidOperationException, "There is no land for");
}

TEST_F(StarterSaveTest, TheAvatarWearsTheStarterClothesAndTheFirstPartsForAHuman) {
    using enum AvatarPartType;
    AddPart(1, Torso);
    AddPart(54, Torso);
    AddPart(2, Bangs);
    AddPart(3, Tail).applicableAnimalPresets = {AnimalPreset::Cat};
    AddPart(4, Hands).startUnlocked = true;
    AddDesign<AvatarHairStyle>(3, "bob");
    for (const int id : {243, 71, 42}) {
        AddDesign<AvatarSwatch>(id, Format("swatch{0}", id)).swatchType = SwatchType::Skin;
    }
    AvatarSwatch& gloves = AddDesign<AvatarSwatch>(5, "gloves");
    gloves.swatchType = SwatchType::Clothes;
    gloves.swatchSubType = SwatchSubType::ClothesHands;
    gloves.targetPart = 4;
    StartAgain();

    const PlayerAvatar& avatar = *save->playerAvatarSaveData->playerAvatar;
    // Torso 54 is chosen although part 1 comes first. The tail is left out because it fits just
    // the cat preset, and the hands are taken as a part unlocked from the start.
    EXPECT_THAT(avatar.chosenParts.Keys(), ElementsAre(Torso, Hands));
    EXPECT_EQ(avatar.chosenParts.At(Torso).avatarPart->Id, 54);
    EXPECT_EQ(avatar.chosenParts.At(Hands).chosenSwatch.value().baseSwatch, &gloves);
    // No part was chosen for the legs, so this is the answer for a slot without a part.
    EXPECT_EQ(avatar.GetBodyTypeForPartType(Legs), BodyType::Feminine);

    // The copy must own its swatches: a change in it may not reach the original, which keeps skin
    // 243.
    avatar.Copy()->chosenParts.At(Torso).chosenSwatch->baseSwatch = &gloves;
    EXPECT_EQ(avatar.chosenParts.At(Torso).chosenSwatch.value().baseSwatch->Id, 243);
}

TEST_F(StarterSaveTest, TheFirstSaveStaysCurrentUntilItIsUnloaded) {
    // Creating a second save does not make it current. That takes an unload of the first and then
    // Init on the second; between the two, Instance throws.
    const Ref<PlayerSave> second = PlayerSave::CreateNewSaveServer(7);
    EXPECT_EQ(second->playerData->EngineVersion, 7);
    EXPECT_EQ(&PlayerData::Instance(), &player());

    PlayerSave::UnloadInstances();
    EXPECT_THROW_WITH(ProductionSaveData::Instance(), InvalidOperationException, "PlayerSave hasn't been loaded yet");
    second->Init();
    EXPECT_EQ(&AllianceSaveData::Instance(), second->allianceData.Get());
}

} // namespace
} // namespace Velmor
