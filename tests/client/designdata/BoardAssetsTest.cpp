/*
 * Loads a small board design from a scratch folder and checks what the loader makes of it: tiles,
 * areas, spawn lists, items and the references between them. Tests either load the design as it
 * is, pass extra entries to Load, or change the text of board.json beforehand. Results are read
 * from the global instance tables of the base data and of the assets, and mostly compared as short
 * strings. Slips in the content either stop the loading with a problem that names its line, or are
 * logged and left out.
 */
#include "client/designdata/board/BoardFeatureScriptables.h"
#include "client/designdata/board/BuildingScriptables.h"
#include "client/designdata/board/DynamicSpawnListScriptable.h"
#include "client/designdata/board/GridDataScriptable.h"
#include "client/designdata/board/ProducerScriptables.h"
#include "client/designdata/board/SpecialItemScriptables.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/MissionContainer.h"
#include "tests/client/designdata/DesignDataTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class BoardAssets : public DesignDataTest {
protected:
    // Edits the scratch copy, so it has to be called before Load to have an effect. The check on
    // the old text catches a pattern that no longer occurs, which would otherwise leave the board
    // unchanged and the test meaningless. ASSERT_TRUE leaves just this helper, not the calling
    // test, and ReplaceAll changes every occurrence.
    void ChangeBoard(std::string_view from, std::string_view to) const {
        const std::string board = scratch.Read("design/board.json");
        ASSERT_TRUE(HasSubstring(board, from));
        scratch.Write("design/board.json", ReplaceAll(board, from, to));
    }

    static std::string Positions(const auto& tiles) {
        return Join(Select(tiles, [](const auto& tile) { return tile->position.ToString(); }), " ");
    }

    // Writes the amount first and then name*tickets for each entry, for example "2,4,0 herb_c1*3
    // herb_c2*1". A group without entries keeps the blank after its amount, as in "0,0,0 ". Each
    // entry must have an item, since its name is read without a check.
    static std::string TextOf(const SpawnGroup& group) {
        const auto entries = Select(group.spawnList, [](const SpawnItemChance& entry) {
            return Format("{0}*{1}", entry.gridItemData->Name, entry.chanceTickets);
        });
        return Format("{0} {1}", group.itemAmount, Join(entries, " "));
    }
};

TEST_F(BoardAssets, TheMapBecomesTilesItemsAndBlockedTiles) {
    Load();
    const GridDataScriptable& board = *GridDataScriptable::Instances["GridData"];

    EXPECT_EQ(GridTile::instances.Count(), 8 + 11 + 7);
    // Tile ids start at 1, on the tile at 1,0, because there is no land at 0,0.
    EXPECT_EQ(GridTile::GetTile(1, 0)->Id, 1);
    EXPECT_FALSE(GridTile::GetTile(0, 0));
    EXPECT_FALSE(GridTile::GetTile(9, 1));
    // GetTile knows land alone, so 9,1 is missing there, while this lookup also finds water.
    EXPECT_TRUE(GridTile::GetLandOrWaterTile({9, 1})->waterTile);
    // The colour takes two steps: the tile id less 1 is the place in the index list, and the
    // number found there is the place in the colour table. Without the subtraction each tile would
    // take the colour of the next one.
    EXPECT_EQ(board.m_colors.at(board.m_tileColorIndexList.at(GridTile::GetTile(7, 1)->Id - 1)).ToHexRgb(), "AACCFF");

    EXPECT_EQ(Positions(GridData::instance->starterBlockedTiles), "4,0 5,0 4,1 5,1 7,1 3,2");
    const auto items = Select(GridData::instance->starterGridItems,
                              [](const auto& item) { return Format("{0}={1}", item.tilePoint, item.gridItemId); });
    EXPECT_EQ(Join(items, " "), "1,0=101 2,0=101 1,1=101 3,1=122 6,0=111 7,0=111");
}

TEST_F(BoardAssets, AreasTakeTheirTilesFromTheMapAndNameOneAnother) {
    Load();
    const auto& assets = BaseDataScriptableCollection::Instance()->m_baseDataScriptables;
    OfType<CloudLockedBlockedScriptable>(assets).at(0)->MapScriptableReferencesToBaseData();
    EXPECT_EQ(Names(CloudArea::instances) + " " + Names(LockedArea::instances), "mist fog cove point");

    const CloudArea& mist = *CloudArea::GetInstance(1);
    // The area covers columns 6 to 8 in rows 0 and 1, and the positions come out row by row.
    EXPECT_EQ(Positions(mist.gridTiles), "6,0 7,0 8,0 6,1 7,1 8,1");
    EXPECT_TRUE(mist.Contains(GridTile::GetTile(6, 0)));
    EXPECT_EQ(std::tuple(mist.playerLevel, mist.trustCharacterId, mist.trustCharacterLevel, mist.m_cloudAreaIdToUnlock),
              std::tuple(2, 12, 1, 2));
    // Links between areas are kept as ids in both directions: cloud area 1 names locked area 1 and
    // cloud area 2, and locked area 1 in turn names area 2.
    EXPECT_THAT(mist.m_lockedAreaIdsToUnlock, ElementsAre(1));
    EXPECT_EQ(LockedArea::GetInstance(1)->buyable->Id, 3);
    EXPECT_THAT(LockedArea::GetInstance(1)->m_areaIdsToUnlock, ElementsAre(2));
    EXPECT_THAT(Select(GridDataScriptable::First()->StarterCloudAreas(), &StarterArea::m_tilePointForUI),
                ElementsAre(Point(7, 0), Point(7, 2)));
}

TEST_F(BoardAssets, APositionWithoutLandIsAContentErrorOnItsLine) {
    const std::string board = scratch.Read("design/board.json");
    // Each case holds the text to replace, the careless version and the end of the expected
    // message, which starts with the line in board.json. Taking the leading blank from " hh" moves
    // that row one column to the left, so what stood at 1,0 now asks for land at 0,0, where there
    // is none.
    const std::array<std::string, 3> cases[] = {
        {R"("blockedTiles": "3,2")", R"("blockedTiles": "9,1")", ":20: There is no land tile at 9,1"},
        {R"("tiles": "0,1")", R"("tiles": "0,0")", ":29: There is no land tile at 0,0"},
        {"6,0; 7,0", "6,0; 70,0", ":14: There is no land tile at 70,0"},
        {R"(" hh")", R"("hh")", ":9: There is no land tile at 0,0"},
        {".h.W", ".h.X", ":10: The legend has no \"X\""},
        {R"("marks": "C")", R"("marks": "Z")", ":24: The area \"fog\" has no tiles"},
    };
    for (const auto& [from, to, problem] : cases) {
        ChangeBoard(from, to);
        // ElementsAre with one entry demands that the slip is reported once and brings no further
        // problems. Load then has to refuse the same text by throwing.
        EXPECT_THAT(ProblemsOf(""), ElementsAre("content/design/board.json" + problem));
        EXPECT_THROW(Load(), ContentException);
        // The untouched text goes back after each case, so that the slips do not add up and the
        // next pattern can be found.
        scratch.Write("design/board.json", board);
    }
}

TEST_F(BoardAssets, SpawnListsUnfoldIntoTiersChargesAndGroups) {
    Load();
    const auto& chest = Design<ChestScriptable>("worldchest_1").spawnList->dynamicSpawnTiers.at(0).spawnCharges.at(0);
    // The herbs share four tickets, three for herb_c1 and one for herb_c2. The order of groups and
    // entries is that of the design and is part of the check.
    EXPECT_THAT(Select(chest.spawnGroups, TextOf), ElementsAre("2,4,0 herb_c1*3 herb_c2*1", "0,1,0.25 any_house_1*1"));

    const auto& tiers = Design<ProductionFarmScriptable>("herb_farm_1").spawnList->dynamicSpawnTiers;
    // The sizes are asserted before the indexing below, since operator[] on a vector does not
    // check its range.
    ASSERT_EQ(tiers.size(), 2U);
    EXPECT_FALSE(tiers[0].requiredMission);
    ASSERT_EQ(tiers[0].spawnCharges.size(), 4U);
    EXPECT_EQ(TextOf(tiers[0].spawnCharges[2].spawnGroups.at(0)), "2,2,0 herb_c1*1");
    // A mission can work both ways: here it switches off one group of a charge, while in the
    // second tier it has to be there before the tier counts.
    EXPECT_EQ(tiers[0].spawnCharges[3].spawnGroups.at(1).disablingMission->Name, "meet_clip");
    EXPECT_EQ(tiers[1].requiredMission->Name, "lift_mist");
}

TEST_F(BoardAssets, ASpawnEntryWithoutAnItemIsLoggedAndLeftOut) {
    Load(R"("DynamicSpawnList odd": {"id": 9, "charges": [["1: 5, gold_1 2, silver 9", "3: 1"]]})");

    const auto& groups =
        Design<DynamicSpawnListScriptable>("odd").dynamicSpawnTiers.at(0).spawnCharges.at(0).spawnGroups;
    // In the first group the bare 5 names no item and silver is not a gridItem, so gold_1 with its
    // 2 tickets is what remains. The second group has nothing but a bare 1. It stays in the list
    // without entries, and its amount reads 0,0,0 instead of the 3 written in the design. That
    // makes three log lines, in the order of the entries.
    EXPECT_THAT(Select(groups, TextOf), ElementsAre("1,1,0 gold_1*2", "0,0,0 "));
    EXPECT_THAT(logged, ElementsAre(EndsWith("SpawnItemChance has a nullvalue as spawn"),
                                    EndsWith("SpawnItemChance silver is not a gridItem!"), EndsWith("as spawn")));
}

TEST_F(BoardAssets, ItemsGetTheirReferencesAndSprites) {
    Load();
    EXPECT_EQ(GridItemScriptable::Instances[101]->GetUIAssetReferenceSprite().Key(), "herb_c1");
    EXPECT_EQ(GridItemScriptable::Instances[102]->GetUIAssetReferenceSprite().Key(), "alchemyherbs");
    EXPECT_EQ(ProductionFarmScriptable::Instances[103]->m_spriteRechargeState.Key(), "herb_farm_1_recharge");
    // The two stages of the farm point at each other: 103 leaves 104 when it is depleted, and 104
    // names 103 as its base item for the discovery book.
    EXPECT_EQ(GridItemData::GetInstance(104)->discoveryBookBaseItem, 103);
    EXPECT_EQ(Design<ProductionFarmScriptable>("herb_farm_1").onDepleteSpawn->Id, 104);
    EXPECT_EQ(Design<ScrapyardScriptable>("wreck_1").onDepleteSpawn->Id, 131);
    EXPECT_EQ(Design<InstantWorkerScriptable>("instantworker_1").onDepleteSpawn->Id, 111);

    const MansionData& manor = *Design<FoundationScriptable>("cottage_foundation").builtMansion;
    EXPECT_EQ(Names(manor.dynamicSpawnLists), "scraps worldchest_1");
    EXPECT_EQ(manor.unlockDynamicSpawning->Name, "first_merge");

    // The assets that refer to the same objects, for the screen.
    const FoundationScriptable& foundation = *GetAsset<FoundationScriptable>("cottage_foundation");
    // Asserted because the lines below follow this pointer.
    ASSERT_NE(foundation.m_mansionDataScriptable, nullptr);
    EXPECT_EQ(foundation.m_mansionDataScriptable->GetBaseData()->Id, manor.Id);
    const MansionDataScriptable& mansion = *foundation.m_mansionDataScriptable;
    EXPECT_EQ(Names(Select(mansion.m_spawnListScriptable, &BaseDataScriptable::GetBaseData)), "scraps worldchest_1");
    EXPECT_EQ(mansion.m_unlockDynamicSpawning->Name(), "first_merge");
    EXPECT_EQ(ProductionFarmScriptable::Instances[103]->m_depletedFarm->GetBaseData()->Id, 104);
    EXPECT_EQ(ProductionFarmScriptable::Instances[103]->m_spawnList->Name(),
              Design<ProductionFarmScriptable>("herb_farm_1").spawnList->Name);

    EXPECT_EQ(Format("{0} {1}", Design<ScrapyardScriptable>("wreck_1").spawnList->Name,
                     Design<ScrapyardScriptable>("wreck_1").onDepleteSpawn->Name),
              "scraps worldchest_1");

    // The type word follows four tabs. "Base" leads to the mansion asset type, while "house" gives
    // a result without a design type and does not fail.
    EXPECT_EQ(GridItemScriptable::GetTypeFromStringData("\t\t\t\tBase").assetType, &TypeOf<MansionDataScriptable>());
    EXPECT_FALSE(GridItemScriptable::GetTypeFromStringData("\t\t\t\thouse").designType);
}

TEST_F(BoardAssets, TheBookDropsRepeatedTypesAndWhatIsNoItem) {
    // Both edits stay within their lines, so the line number 33 in the expected message still
    // fits.
    ChangeBoard("signpost, any_house_1", "signpost, rug, any_house_1");
    ChangeBoard(R"(["obstacle"])", R"(["gold", "gold", "herb"])");
    Load();

    EXPECT_THAT(DiscoveryBookData::instance->gridItemBlacklist, ElementsAre(123, 134));
    // The second "gold" is dropped without a log line, unlike the rug, which is reported because
    // it is no item.
    EXPECT_THAT(DiscoveryBookData::instance->mergeTypeBlacklist, ElementsAre("gold", "herb"));
    EXPECT_EQ(DiscoveryBookData::instance->discoverReward.kind, ResourceAmount::Kind::Currency);
    EXPECT_THAT(logged, ElementsAre("content/design/board.json:33: rug is not a gridItem!"));
}

TEST_F(BoardAssets, DynamicItemsShowWhatTheyWouldComeOutAs) {
    Load(R"("shared": {"mergeType": "tower"}, "HouseComponent stone_1": {"id": 7, "rank": 1},
            "MansionData tower_manor": {"id": 8, "rank": 4, "unlockDynamicSpawning": "first_merge"},
            "shared": {}, "DynamicTrustCharacterComponent any_keepsake_3": {"id": 9, "rank": 3})");
    MissionSaveData missionSave;
    GridSaveData gridSave;
    // What a dynamic item shows depends on progress, so both saves are registered before the first
    // lookup. Their addresses are handed over, so the two locals have to outlive every use of
    // shown.
    MissionSaveData::AddInstanceIfNull(&missionSave);
    GridSaveData::AddInstanceIfNull(&gridSave);
    const auto shown = [](std::string_view name) {
        return Join(Select(GridItemScriptable::Instances[name]->GetUIAssetReferenceSprites(), &AssetReference::Key),
                    " ");
    };
    // With no mission completed or started, both dynamic items fall back to gold_1.
    EXPECT_EQ(shown("any_house_1"), "gold_1");
    EXPECT_EQ(shown("any_keepsake_1"), "gold_1");

    MissionContainer& missions = *missionSave.MissionContainer;
    // Progress is made by hand: mission 1 is entered as completed, then mission 2 is added. After
    // that the same lookups give real candidates, two houses and one keepsake piece.
    missions.completedMissions[1] = MissionDescription::GetInstance(1);
    missions.AddMissions({MissionDescription::GetInstance(2)}, Start, true);
    EXPECT_EQ(shown("any_house_1"), "timber_1 stone_1");
    EXPECT_EQ(shown("any_keepsake_1"), "clip_piece_1");
    // Nothing of rank 3 fits, so the list is empty and the attempt is logged once; there is no
    // fallback to gold_1 in this case.
    EXPECT_EQ(shown("any_keepsake_3"), "");
    EXPECT_THAT(logged, ElementsAre(testing::StartsWith("Tried to spawn TrustCharacterComponent for ")));
}

} // namespace
} // namespace Velmor
