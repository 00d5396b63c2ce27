/*
 * Checks how design entries of many kinds turn into base data: names become ids or pointers, short
 * texts become amounts, and entries that do not fit are dropped, some with a log line. Each test
 * loads the shared design, often with a few odd entries added, and reads the outcome from the
 * global instance tables. Missions, story chains, recipes, the shop, prices, passes, buildings and
 * avatars are covered in turn. The last part applies swatches and a decal to materials and reads
 * the colours back.
 */
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/designdata/buyables/MergeMarketScriptables.h"
#include "client/designdata/buyables/ShopBuyableScriptables.h"
#include "client/designdata/liveops/ChallengePassScriptables.h"
#include "client/designdata/liveops/CityScriptables.h"
#include "client/designdata/liveops/DailyBuffDataScriptable.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/ShopLayoutScriptables.h"
#include "client/designdata/shop/ShopSkinScriptables.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/designdata/trust/TrustOrderScriptable.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/player/PlayerLevelData.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "tests/client/designdata/DesignDataTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using DesignConversions = DesignDataTest;

// Joins the text of the amounts with blanks, so one string checks ids, numbers and order together:
// "1,50 2,2" is 50 of resource 1 and then 2 of resource 2.
std::string Amounts(const auto& amounts) {
    return Join(Select(amounts, &ResourceAmount::ToString), " ");
}

TEST_F(DesignConversions, MissionsGetRewardsRequirementsAndTargetsByName) {
    Load();
    const MissionReward& reward = MissionDescription::GetInstance(1)->MissionReward;
    EXPECT_EQ(Amounts(reward.ResourceRewards), "1,50 2,2");
    // An item given twice is listed twice; there is no count beside the name.
    EXPECT_EQ(Names(reward.GridItemRewards), "gold_1 gold_1 worldchest_1");
    EXPECT_EQ(Names(reward.UnlockedRecipes), "tonic");
    EXPECT_EQ(reward.ExtraEnergy, 10);
    EXPECT_THAT(MissionDescription::GetInstance(3)->MissionUnlockRequirementIds, ElementsAre(1, 2));
    EXPECT_THAT(MissionDescription::GetInstance(3)->MissionAutoSkipIds, ElementsAre(4));
    // One number field serves missions of every kind, so these ids belong to different tables and
    // can repeat, as the 1 does here.
    EXPECT_THAT(Select(MissionDescription::instances, &MissionDescription::TargetSpecifier),
                ElementsAre(101, 12, 1, 2, 6, 1));
    EXPECT_EQ(PlayerLevelData::instance->levels.at(2).NextLevelExperience, 60);
    EXPECT_EQ(OrderData::instance->trustOrderTutorialCompleteMissionId, 2);
}

TEST_F(DesignConversions, ANeighbourTakesOverTheTargetOfALaterUnlockMission) {
    // Ada names the mission and the mission names Clip_TCD. The neighbour's own entry wins, so the
    // target becomes 14, the id of Ada.
    Load(R"("TrustCharacterData Ada": {"id": 14, "unlockWithMission": "meet"},
            "MissionDescription meet": {"id": 9, "missionType": "TrustCharacterUnlock", "target": "Clip_TCD"})");
    EXPECT_EQ(MissionDescription::GetInstance(9)->TargetSpecifier, 14);
}

TEST_F(DesignConversions, EachTrustLevelHasAStoryChainEvenOfRecipesThatComeLater) {
    Load(R"("TrustOrder gaps": {"id": 9, "trustCharacter": "Clip_TCD", "firstSubOrderSlot": [null, {"tier": 3}]})");
    // The chain's id is made from the neighbour and the level: 12 * 1000 + 2 gives 12002.
    const StoryChainData& chain = *StoryChainData::GetInstance(12002);
    EXPECT_EQ(chain.Name, "Clip_TCD_Lvl2_SC");
    EXPECT_EQ(chain.trustCharacterLevel, 2);
    EXPECT_EQ(Amounts(chain.subOrders), "10,3,0 11,1,3");
    // Recipe 42 is one that a boost of another recipe unlocks, yet the chain already refers to it,
    // so chains do not wait for what the player can craft.
    EXPECT_EQ(chain.subOrders.at(1).originalRecipe->Id, 42);

    const TrustLevelDependency& needed = chain.trustCharacter->GetLevelRequirement(2).levelDependencies.at(0);
    EXPECT_EQ(std::pair(needed.requiredTrustCharacterId, needed.requiredLevel), std::pair(13, 2));
    EXPECT_EQ(TrustCharacterDataScriptable::GetLevelRequirementScriptable(chain.trustCharacter, 2).m_requiredExperience,
              30);
    // The null in the slot is left out and does not become an empty order, so the entry of tier 3
    // moves to the front.
    EXPECT_THAT(Select(TrustOrderData::GetInstance(9)->firstSubOrderSlot, &TrustSubOrderDescription::craftTier),
                ElementsAre(3));
}

TEST_F(DesignConversions, RecipesAndTheShopNameWhatTheyUse) {
    Load();
    // The recipe is found by what it makes, resource 10, and not by an id of its own.
    const CraftRecipe& tonic = *CraftRecipe::GetCraftRecipeFromResourceCrafted(Resource::GetInstance(10));
    EXPECT_EQ(Amounts(tonic.craftRecipeCosts), "3,4");
    // The first boost is an empty one that still holds its place in the list. The last number says
    // what a boost is about: resource 3, which the tonic costs, or recipe 42. Fields that a boost
    // does not use stay 0.
    EXPECT_THAT(tonic.craftBoosts, ElementsAre(CraftBoost{}, CraftBoost{CraftBoostType::IncreaseSellValue, 0.1F, 0},
                                               CraftBoost{CraftBoostType::DecreaseCost, 1, 3},
                                               CraftBoost{CraftBoostType::UnlockRecipe, 0, 42}));

    const ShopGridData& shop = *ShopGridData::instance;
    // The starting layout stores ids and not pointers: the cauldron is 1 and the carpet is 2, and
    // the orientation and level come along with the position.
    const InitTilePlaceable& cauldron = shop.m_startMainFloorShopObjects.at(0);
    EXPECT_EQ(std::tuple(cauldron.m_baseDataID, cauldron.m_position, cauldron.m_orientation, cauldron.m_startLevel),
              std::tuple(1, Point(1, 2), ShopOrientation::Down, 1));
    EXPECT_EQ(shop.m_startModule.m_position, Point(4, 0));
    EXPECT_EQ(shop.m_startCarpets.at(0).m_baseDataID, 2);
    EXPECT_EQ(shop.m_defaultFloorSkin->buyable->Id, 13);
    EXPECT_EQ(ShopSkinScriptable::Instances[2]->GetSkinType(), SkinType::Wallpaper);
    EXPECT_EQ(ShopObjectDataScriptable::Instances[1]->GetCatergory(), FurnitureShopCategories::WorkBenches);
}

TEST_F(DesignConversions, FurnitureWearsTheFirstOfTheHighestLooksItHasReached) {
    Load();
    const MainFloorShopObjectScriptable& cauldron = *MainFloorShopObjectScriptable::First();
    UpgradableShopObject piece(cauldron.m_baseData);
    piece.upgradeLevel = 3;
    // Addresses are compared, so a look with the same contents at another place in the list would
    // not pass. At level 3 it has to be the second look.
    EXPECT_EQ(&cauldron.GetHighestAvailableCosmetics(&piece), &cauldron.m_cosmetics.at(1));
    // Without a piece of furniture there is no level to go by, and the first look is used.
    EXPECT_EQ(&cauldron.GetHighestAvailableCosmetics(nullptr), &cauldron.m_cosmetics.at(0));
}

TEST_F(DesignConversions, BuyablesAndTheMarketGetPricesAndWares) {
    // The first offer has tickets but names nothing to buy and is left out. The second is given by
    // name and kept, which makes the size 1 below.
    Load(R"("MergeMarketSubContainer gaps": {"id": 9, "offers": [{"tickets": 2}, "herb_offer"]})");
    const MergeEnergyBuyable& energy = Design<MergeEnergyBuyableScriptable>("energy_for_silver");
    EXPECT_EQ(energy.baseCost.ToString(), "1,100");
    EXPECT_EQ(energy.IncrementalBuyableSteps.at(0).CostIncrease, 100);
    EXPECT_EQ(energy.IncrementResetTimeHours, 24);
    EXPECT_TRUE(Buyable::GetInstance(3)->nonConsumable);
    EXPECT_EQ(Design<FloorTileBuyableScriptable>("tiles_for_silver").floorTileAmount, 5);
    EXPECT_EQ(Design<FloorTileBuyableScriptable>("tiles_for_silver").relatedBuyableId, 10);
    // The buyable and the shop object are separate records; the rug on sale leads to shop object
    // 2, the same id as the starting carpet.
    EXPECT_EQ(Design<ShopObjectBuyableScriptable>("rug").shopObjectData->Id, 2);

    const auto& offer = MergeMarketData::instance->containers.at(0)->subContainers.at(0)->mergeMarketBuyables.at(1);
    EXPECT_EQ(std::tuple(offer.tickets, offer.missionRequirement->Id, offer.buyable->gridItemData->Id),
              std::tuple(4, 3, 102));
    EXPECT_EQ(Design<MergeMarketSubContainerScriptable>("gaps").mergeMarketBuyables.size(), 1U);
}

TEST_F(DesignConversions, APassLeavesOutWhatIsNoChallengeAndABuffKeepsItsHours) {
    // The name silver belongs to something other than a challenge. It is logged and skipped, and
    // the two others keep their order.
    Load(R"("ChallengePassData odd": {"id": 9, "challenges": "chests, silver, builds"})");
    EXPECT_EQ(Names(ChallengePassData::GetInstance(9)->challengeComponents), "chests builds");
    EXPECT_THAT(logged, ElementsAre(EndsWith("ChallengePassData silver is not a ChallengePassChallenge!")));

    const ChallengePassRewardRow& row = ChallengePassData::GetInstance(1)->rewardTable->rewardRows.at(0);
    EXPECT_EQ(Amounts(row.freeRewards->resourceRewards), "1,100");
    EXPECT_EQ(Names(row.premiumReward->gridItemRewards), "worldchest_1");
    EXPECT_EQ(row.premiumReward->customChallengePassRewards.at(0).value, 10);
    // Only the hour carries meaning; the date part stays at the first day of year 1, so code
    // reading this value has to compare times of day.
    EXPECT_EQ(DailyBuffData::GetInstance(1)->endActivationTime, DateTime::Utc(1, 1, 1, 18));
}

TEST_F(DesignConversions, ABuildingNumbersItsLevelsOnlyIfItsBatchOrdersMatch) {
    // A building needs one level more than it has batch order setups. Academy has 4 levels for 2
    // setups and Tailor 2 for 3, so both are logged, while Barber with 2 for 1 is accepted. The
    // entries carry no ids; these follow from the building's name, here 4, 8 and 7.
    Load(R"("InvestmentLevels Academy": {"levels": [{}, {}, {}, {}], "batchOrders": [[], []]},
            "InvestmentLevels Tailor": {"levels": [{}, {}], "batchOrders": [[], [], []]},
            "InvestmentLevels Barber": {"levels": [{}, {}],
                                        "batchOrders": [[{"cashOrders": true, "quality": "Rare", "goods": "elixirs"}]]})");
    const InvestmentLevels& bank = *InvestmentLevels::GetInstance(6);
    EXPECT_THAT(Select(bank.Levels, &InvestmentLevel::Level), ElementsAre(0, 1, 2));
    const AllianceBigOrderDefiner& elixirs = *bank.Levels[0].BatchOrderSubGroups.at(0).bigOrderDefiners.at(1);
    EXPECT_EQ(elixirs.CraftRecipeId(), 42);

    const BatchOrdersData& cash = InvestmentLevels::GetInstance(7)->Levels[0].BatchOrderSubGroups.at(0);
    // An order for cash ignores the quality and goods written beside it: "Rare" becomes None and
    // no elixirs are listed.
    EXPECT_EQ(cash.itemQuality, ItemQuality::None);
    EXPECT_THAT(cash.bigOrderDefiners, IsEmpty());

    // The levels of the mismatched Academy exist but are not numbered, so the fourth one reads 0
    // where a matching building would have 3.
    EXPECT_EQ(InvestmentLevels::GetInstance(4)->Levels[3].Level, 0);
    EXPECT_THAT(logged,
                ElementsAre(EndsWith("(batchOrder+1) [id: 4] [filename: Academy] - levels: 4 batchorderSetups: 2"),
                            EndsWith("(batchOrder-2) [id: 8] [filename: Tailor] - levels: 2 batchorderSetups: 3")));
}

TEST_F(DesignConversions, AvatarAssetsDropWhatDoesNotFit) {
    Load(R"("AvatarHairStyle odd": {"id": 9, "humanHairPreset": {"bangs": "bob", "mainHair": "bob"}},
            "AvatarPartBuyable dye": {"id": 99, "swatch": "plum", "avatarPart": "smock", "hairStyle": "bob"},
            "ClothesSwatch wig": {"id": 9, "avatarPart": "bob"})");
    const AvatarHairStyleScriptable& style = *AvatarHairStyleScriptable::Instances[9];
    // The link has to be gone from both the asset and its base data, since each keeps its own. The
    // same style is accepted as main hair, so it is the slot that does not fit.
    EXPECT_FALSE(style.m_humanHairPreset.m_bangs || style.m_baseData->humanHairPreset->bangs);
    EXPECT_EQ(style.m_baseData->humanHairPreset->mainHair->Id, 1);

    const AvatarPartBuyableScriptable& dye = *AvatarPartBuyableScriptable::Instances[99];
    // The entry names a swatch, a part and a hair style at once. The swatch decides the target,
    // 243, and the other two links are dropped.
    EXPECT_EQ(dye.m_baseData->targetId, 243);
    EXPECT_FALSE(dye.m_avatarPart || dye.m_hairStyle);
    EXPECT_THAT(logged, ElementsAre("Clothes swatch has subtype that isn't of type clothes!"));
}

TEST_F(DesignConversions, SwatchesColourOnlyTheirOwnMaterials) {
    Load();
    std::array materials{Material("Skin"), Material("Hair"), Material("Brows"), Material("C_Torso"),
                         Material("C_Legs")};
    // Every swatch is given the whole set and has to pick its materials by name. One colour
    // reaches both hair and brows, the clothes swatch changes the torso alone, and the legs stay
    // black.
    for (const int id : {71, 42, 243}) {
        AvatarSwatchScriptable::Instances[id]->SetSwatch(materials);
    }
    EXPECT_THAT(
        Select(materials, [](const Material& material) { return material.GetColor("_MidtoneColor").ToHexRgb(); }),
        ElementsAre("F0C0A0", "804020", "804020", "FF00FF", "000000"));
    // A reference into the array, so the decal below is laid over the material that already wears
    // its swatch.
    Material& torso = materials[3];
    EXPECT_EQ(torso.GetFloat("_MainTexChannel"), 2);
    EXPECT_EQ(torso.GetColor("_OverlayTexColor1").ToHexRgb(), "00FF00");

    AvatarPartDecalScriptable::First()->ApplyToMaterial(torso);
    // The decal writes to the second overlay colour and leaves the first to the swatch.
    EXPECT_EQ(torso.GetColor("_OverlayTexColor2").ToHexRgb(), "FF0000");
    // An exact comparison is fine because 0.25 has an exact binary form.
    EXPECT_EQ(torso.GetFloat("_overlayTexSlider2"), 0.25F);
}

} // namespace
} // namespace Velmor
